// SPDX-License-Identifier: MIT
// The check a catalogue passes before gettext is given it: what msgfmt writes
// passes in either byte order, every damage that would lead gettext outside
// the file (or into an endless search) is named, and the files checked are
// those gettext could read for the languages asked.
#include "text/catalogue_check.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>

#include "support/catalogue_words.h"
#include "support/game_fixture.h"
#include "support/planted_files.h"

namespace zw {
namespace {

namespace fs = std::filesystem;
using test::set_word;
using test::word;
using ::testing::HasSubstr;

// A catalogue of a few messages, one with plural forms, compiled by msgfmt
// with its options (the byte order, no hash table).
std::string compiled(const test::ScratchFolder& folder, const std::string& options) {
  std::ofstream(folder.path() / "es.po") << "msgid \"\"\nmsgstr \"\"\n"
                                            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                            "\"Language: es\\n\"\n"
                                            "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
                                            "msgid \"Start game\"\nmsgstr \"Empezar partida\"\n\n"
                                            "msgid \"Quit\"\nmsgstr \"Salir\"\n\n"
                                            "msgid \"{n} glass\"\nmsgid_plural \"{n} glasses\"\n"
                                            "msgstr[0] \"{n} vaso\"\nmsgstr[1] \"{n} vasos\"\n";
  const fs::path mo = folder.path() / "es.mo";
  const std::string command =
      "msgfmt " + options + " -o '" + mo.string() + "' '" + (folder.path() / "es.po").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return folder.read("es.mo");
}

constexpr std::size_t count_at = 8, originals_at = 12, translations_at = 16, hash_size_at = 20, hash_at = 24;

TEST(CatalogueCheck, TakesWhatMsgfmtWritesInEitherByteOrder) {
  test::ScratchFolder folder;
  for (const char* options : {"--endianness=little", "--endianness=big", "--no-hash"}) {
    const std::string mo = compiled(folder, options);
    ASSERT_GT(mo.size(), 28u);
    EXPECT_EQ(catalogue_fault(mo), std::nullopt) << options;
    EXPECT_EQ(catalogue_file_fault(folder.path() / "es.mo"), std::nullopt) << options;
  }
}

TEST(CatalogueCheck, NamesWhatWouldLeadGettextAstray) {
  test::ScratchFolder folder;
  const std::string whole = compiled(folder, "--endianness=little");
  const std::uint32_t messages = word(whole, count_at);
  const std::uint32_t originals = word(whole, originals_at);
  const std::uint32_t translations = word(whole, translations_at);
  const std::uint32_t hash_size = word(whole, hash_size_at);
  const std::uint32_t hash = word(whole, hash_at);
  ASSERT_EQ(messages, 4u);
  ASSERT_GT(hash_size, 2u);
  const auto size = static_cast<std::uint32_t>(whole.size());
  std::mt19937 rng(29);

  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    std::string fault;
  } cases[] = {
      {"empty", [](std::string& mo) { mo.clear(); }, "it is 0 bytes long, too short for a catalogue's header"},
      {"cut inside the header", [](std::string& mo) { mo.resize(20); },
       "it is 20 bytes long, too short for a catalogue's header"},
      {"cut after the header", [](std::string& mo) { mo.resize(28); },
       "its table of English messages (4 entries at offset 28) runs past the end of the file (28 bytes)"},
      {"cut to 100 bytes", [](std::string& mo) { mo.resize(100); }, "runs past the end of the file (100 bytes)"},
      {"cut to half", [](std::string& mo) { mo.resize(mo.size() / 2); }, "runs past the end of the file"},
      {"cut by its last byte", [](std::string& mo) { mo.pop_back(); }, "runs past the end of the file"},
      {"random bytes",
       [&](std::string& mo) {
         for (char& c : mo) c = static_cast<char>(rng());
       },
       "it is not a catalogue: it begins with 0x"},
      {"an unknown revision", [](std::string& mo) { set_word(mo, 4, 2u << 16); }, "its format revision 2.0 is unknown"},
      {"more messages than the tables hold", [](std::string& mo) { set_word(mo, count_at, 0x10000000); },
       "its table of English messages (268435456 entries at offset 28) runs past the end of the file"},
      {"the translations' table past the end", [&](std::string& mo) { set_word(mo, translations_at, size - 8); },
       "its table of translations (4 entries at offset " + std::to_string(size - 8) + ") runs past the end"},
      {"a translation past the end", [&](std::string& mo) { set_word(mo, translations + 8 + 4, size); },
       "translation 1 (" + std::to_string(word(whole, translations + 8)) + " bytes at offset " + std::to_string(size) +
           ") runs past the end of the file"},
      {"an English message one byte longer than its text",
       [&](std::string& mo) { set_word(mo, originals + 8, word(mo, originals + 8) + 1); },
       "English message 1 (5 bytes at offset " + std::to_string(word(whole, originals + 12)) +
           ") does not end in a zero byte"},
      {"a length that wraps around", [&](std::string& mo) { set_word(mo, originals + 8, 0xFFFFFFFF); },
       "English message 1 (4294967295 bytes at offset"},
      {"the hash table past the end", [&](std::string& mo) { set_word(mo, hash_at, size - 4); },
       "its hash table (" + std::to_string(hash_size) + " entries at offset " + std::to_string(size - 4) +
           ") runs past the end"},
      {"a hash entry naming a message that is not there", [&](std::string& mo) { set_word(mo, hash, messages + 1); },
       "its hash table names message 5 of 4"},
      {"a hash table of a size that is not prime", [&](std::string& mo) { set_word(mo, hash_size_at, 4); },
       "its hash table's size 4 is not a prime number"},
      {"a hash table with no empty entry",
       [&](std::string& mo) {
         for (std::uint32_t i = 0; i < hash_size; ++i)
           if (word(mo, hash + 4 * i) == 0) set_word(mo, hash + 4 * i, 1);
       },
       "its hash table has no empty entry"},
      {"system-dependent messages",
       [](std::string& mo) {
         set_word(mo, 4, 1);
         set_word(mo, 36, 1);
       },
       "it holds system-dependent messages"},
      {"the magic number in the other byte order",
       [](std::string& mo) {
         std::swap(mo[0], mo[3]);
         std::swap(mo[1], mo[2]);
       },
       "its table of English messages (67108864 entries at offset 469762048)"},
      // gettext copies the charset's name onto its stack: 8 MB overflowed it.
      {"a charset's name of 8 MB",
       [](std::string& mo) {
         std::string text = test::header_of(mo);
         text.replace(text.find("UTF-8"), 5, std::string(std::size_t{8} << 20, 'x'));
         test::set_header(mo, text);
       },
       "its header's charset is 8388608 bytes long"},
      {"plural forms nested 1000 deep",
       [](std::string& mo) {
         std::string text = test::header_of(mo);
         text.replace(text.find("(n != 1)"), 8, std::string(1000, '(') + "n" + std::string(1000, ')'));
         test::set_header(mo, text);
       },
       "its header's plural forms are 2001 bytes long"},
      {"a header of 20 kB",
       [](std::string& mo) { test::set_header(mo, test::header_of(mo) + "X-Notes: " + std::string(20000, 'n') + "\n"); },
       "its header is 20"},
      {"a language's name that leads to another folder",
       [](std::string& mo) {
         std::string text = test::header_of(mo);
         text.replace(text.find("Language: es"), 12, "Language: ../../es");
         test::set_header(mo, text);
       },
       "its header's language (8 bytes) is not a language's name"},
  };
  for (const auto& c : cases) {
    std::string mo = whole;
    c.damage(mo);
    const auto fault = catalogue_fault(mo);
    ASSERT_TRUE(fault) << c.what << ": taken as sound";
    EXPECT_THAT(*fault, HasSubstr(c.fault)) << c.what;
  }

  // Not a regular file: a folder, a pipe that nobody writes to.
  fs::create_directory(folder.path() / "folder.mo");
  EXPECT_EQ(catalogue_file_fault(folder.path() / "folder.mo"), "it is not a regular file");
  ASSERT_EQ(std::system(("mkfifo '" + (folder.path() / "pipe.mo").string() + "'").c_str()), 0);
  EXPECT_EQ(catalogue_file_fault(folder.path() / "pipe.mo"), "it is not a regular file");
  // Nor anything else that may lie in a catalogue's place: refused at once,
  // never waited on or read whole.
  for (const test::Planted& planted : test::planted_files()) {
    const fs::path catalogue = folder.path() / "planted.mo";
    fs::remove(catalogue);
    planted.plant(catalogue);
    test::HangGuard guard(std::string("a catalogue that is ") + planted.what);
    EXPECT_EQ(catalogue_file_fault(catalogue), planted.refused_because) << planted.what;
  }
}

TEST(CatalogueCheck, ChecksEveryFileGettextMayReadForTheLanguages) {
  test::ScratchFolder folder;
  const fs::path locale = folder.path() / "locale";
  for (const char* language : {"es", "es_ES", "es_ES.UTF-8", "es_ES.utf8", "es@euro", "es_ES.ISO-8859-1", "fr",
                               "de", "pt_BR"}) {
    fs::create_directories(locale / language / "LC_MESSAGES");
    folder.write("locale/" + std::string(language) + "/LC_MESSAGES/zestwick.mo", "");
  }
  fs::create_directories(locale / "it/LC_MESSAGES");
  folder.write("locale/it/LC_MESSAGES/another.mo", "");  // another domain's
  folder.write("aliases", "# a comment\nspanish\tes_ES.ISO-8859-1\nBrazilian pt_BR\n");
  auto files = [&](const char* languages) {
    std::vector<std::string> names;
    for (const fs::path& file : catalogue_files(locale, "zestwick", languages, folder.path() / "aliases"))
      names.push_back(fs::relative(file, locale).string());
    return names;
  };
  using ::testing::UnorderedElementsAre;
  auto mo = [](const std::string& language) { return language + "/LC_MESSAGES/zestwick.mo"; };
  EXPECT_THAT(files("es_ES.UTF-8"), UnorderedElementsAre(mo("es_ES.UTF-8"), mo("es_ES.utf8"), mo("es_ES"), mo("es")));
  EXPECT_THAT(files("es@euro:fr"), UnorderedElementsAre(mo("es@euro"), mo("es"), mo("fr")));
  // gettext stops at the C locale; an empty entry is passed over.
  EXPECT_THAT(files("::fr:C:de"), UnorderedElementsAre(mo("fr")));
  EXPECT_THAT(files("SPANISH"), UnorderedElementsAre(mo("es_ES.ISO-8859-1"), mo("es_ES"), mo("es")));
  EXPECT_THAT(files("brazilian"), UnorderedElementsAre(mo("pt_BR")));
  EXPECT_THAT(files("it:en_US.UTF-8"), ::testing::IsEmpty());
  EXPECT_THAT(files(""), ::testing::IsEmpty());
}

}  // namespace
}  // namespace zw
