// SPDX-License-Identifier: MIT
// A damaged catalogue never reaches gettext: the game starts in English and
// the log says, in one line, which file is not used and why. A translation
// whose arguments do not match its English is spoken in English, and logged
// once.
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "shell/startup.h"
#include "support/build_paths.h"
#include "support/catalogue_words.h"
#include "support/environment_variable.h"
#include "support/game_fixture.h"
#include "text/language.h"
#include "text/translation.h"

namespace zw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// The error log's lines without the date and time in front.
std::vector<std::string> logged(const ScratchFolder& folder) {
  std::vector<std::string> lines;
  std::istringstream in(folder.read("data/Errors.log"));
  for (std::string line; std::getline(in, line);) lines.push_back(line.size() > 20 ? line.substr(20) : line);
  return lines;
}


// The game's translation started as the program starts it, with LANGUAGE
// set, its faults going to the session's error log.
class Translation {
 public:
  Translation(const fs::path& locale, const std::string& language, ErrorLog& log) : language_("LANGUAGE", language) {
    start_translation(locale, [&log](const std::string& line) { log.append(line); });
  }
  ~Translation() {
    stop_translation();
    std::setlocale(LC_ALL, "C");
  }
  Translation(const Translation&) = delete;
  Translation& operator=(const Translation&) = delete;

 private:
  EnvironmentVariable language_;
};

// From the launch to the start menu with the game folder's Spanish catalogue
// damaged: the game is in English, and the log has one line naming the file.
TEST(DamagedCatalogueTest, TheGameStartsInEnglishAndTheLogSaysWhichFileAndWhy) {
  const fs::path game_catalogue = built_game_folder() / "locale/es/LC_MESSAGES/zestwick.mo";
  std::ifstream in(game_catalogue, std::ios::binary);
  const std::string spanish((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(spanish.size(), 1000u) << game_catalogue;
  std::mt19937 rng(29);

  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    std::string why;  // what the log line says is wrong
  } cases[] = {
      {"whole", [](std::string&) {}, ""},
      {"cut to 100 bytes", [](std::string& mo) { mo.resize(100); }, "runs past the end of the file (100 bytes)"},
      {"cut to 20 bytes", [](std::string& mo) { mo.resize(20); },
       "it is 20 bytes long, too short for a catalogue's header"},
      {"cut to half its size", [](std::string& mo) { mo.resize(mo.size() / 2); }, "runs past the end of the file"},
      {"cut by its last byte", [](std::string& mo) { mo.pop_back(); }, "runs past the end of the file"},
      {"random bytes",
       [&](std::string& mo) {
         for (char& c : mo) c = static_cast<char>(rng());
       },
       "it is not a catalogue"},
      {"a translation's offset past the end",
       [](std::string& mo) { set_word(mo, word(mo, 16) + 8 * 7 + 4, static_cast<std::uint32_t>(mo.size()) + 9); },
       "translation 7 ("},
      {"an English message's length past its zero byte",
       [](std::string& mo) { set_word(mo, word(mo, 12) + 8 * 3, word(mo, word(mo, 12) + 8 * 3) + 1); },
       "English message 3 ("},
      {"a hash entry naming a message that is not there",
       [](std::string& mo) { set_word(mo, word(mo, 24), word(mo, 8) + 1); }, "its hash table names message"},
      // gettext copied the name onto its stack and crashed the game at its first message.
      {"a header whose charset's name is 8 MB long",
       [](std::string& mo) {
         std::string text = header_of(mo);
         text.replace(text.find("charset=") + 8, 5, std::string(std::size_t{8} << 20, 'x'));
         set_header(mo, text);
       },
       "its header's charset is 8388608 bytes long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const fs::path catalogue = folder.path() / "locale/es/LC_MESSAGES/zestwick.mo";
    fs::create_directories(catalogue.parent_path());
    std::string mo = spanish;
    c.damage(mo);
    std::ofstream(catalogue, std::ios::binary) << mo;
    folder.write("sfx.zip", "");
    ScriptedPlatform sp;
    FreshSession fresh_session(sp);
    {
      Translation translation(folder.path() / "locale", "es", fresh_session.error_log);
      sp.press(ev::space());
      EXPECT_THROW(play_game(fresh_session.session), ScriptEnded);
      EXPECT_EQ(translation_language(), c.why.empty() ? "es" : "");
    }
    const auto heard = sp.heard();
    if (c.why.empty()) {
      EXPECT_THAT(heard, ::testing::Contains("Elige una opción."));
      EXPECT_THAT(logged(folder), ::testing::IsEmpty());
      continue;
    }
    EXPECT_THAT(heard, ::testing::Contains("Please choose an option."));
    EXPECT_THAT(heard, ::testing::Not(::testing::Contains("Elige una opción.")));
    for (const auto& h : sp.of_kind("speak")) EXPECT_EQ(h.voice, "en-us") << h.text;
    const auto lines = logged(folder);
    ASSERT_THAT(lines, ElementsAre(StartsWith("the catalogue " + catalogue.string() + " is not used: ")));
    EXPECT_THAT(lines[0], ::testing::HasSubstr(c.why));
    EXPECT_THAT(lines[0], ::testing::EndsWith("; the game speaks English"));
    std::printf("[ logged   ] %s: %s\n", c.what, lines[0].c_str());
  }
}

// A translation that names an argument its English does not have: the
// English is spoken each time, and the log says so once for that message.
TEST(DamagedCatalogueTest, ATranslationWhoseArgumentsDoNotMatchIsSpokenInEnglishAndLoggedOnce) {
  ScratchFolder folder;
  fs::create_directories(folder.path() / "locale/es/LC_MESSAGES");
  folder.write("es.po",
               "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Language: es\\n\"\n\n"
               "msgid \"You have {lemons} lemons.\"\nmsgstr \"Tienes {limones} limones.\"\n\n"
               "msgid \"Day {day}\"\nmsgstr \"Día {day}\"\n");
  ASSERT_EQ(std::system("msgfmt -o locale/es/LC_MESSAGES/zestwick.mo es.po"), 0);
  ScriptedPlatform sp;
  FreshSession fresh_session(sp);
  Translation translation(folder.path() / "locale", "es", fresh_session.error_log);
  EXPECT_EQ(tr("Day {day}", arg("day", 3)), "Día 3");  // the catalogue is in effect
  EXPECT_EQ(tr("You have {lemons} lemons.", arg("lemons", 12)), "You have 12 lemons.");
  EXPECT_EQ(tr("You have {lemons} lemons.", arg("lemons", 7)), "You have 7 lemons.");
  EXPECT_THAT(logged(folder), ElementsAre("the translation of \"You have {lemons} lemons.\" does not fit its "
                                          "arguments (argument not found); the English is spoken"));
}

}  // namespace
}  // namespace zw::test
