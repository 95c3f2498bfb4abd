// SPDX-License-Identifier: MIT
#include "text/catalogue_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>

#include "files/read_file.h"

namespace zw {

namespace {

// A catalogue as GNU gettext writes it: seven 32-bit words of header in the
// byte order of the machine that wrote it, then tables of (length, offset)
// pairs for the English messages and their translations, then an optional
// hash table of message numbers counted from 1 (0 marks an empty entry).
constexpr std::uint32_t mo_magic = 0x950412de;
constexpr std::uint64_t header_size = 28;
// Format revision x.1 adds five words: system-dependent messages.
constexpr std::uint64_t header_with_sysdep_size = 48;
// The game's catalogues are a few tens of kilobytes.
constexpr std::uintmax_t largest_catalogue = std::uintmax_t{64} << 20;
// msgfmt writes a header of a few hundred bytes. gettext copies the
// charset's name onto the stack and parses the plural forms' expression:
// a header far longer than any real one is refused before it does.
constexpr std::size_t longest_header = 16 * 1024;
constexpr std::size_t longest_charset = 100;
constexpr std::size_t longest_plural_expression = 1000;
constexpr std::size_t longest_language = 64;

std::string hex(std::uint32_t v) {
  char s[16];
  std::snprintf(s, sizeof s, "0x%08x", v);
  return s;
}

class MoFile {
 public:
  MoFile(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  std::uint64_t size() const { return bytes_.size(); }
  // The word at `at`, which the caller has found inside the file.
  std::uint32_t word(std::uint64_t at) const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes_[at + static_cast<std::uint64_t>(i)]);
    return swapped_ ? __builtin_bswap32(v) : v;
  }
  bool holds(std::uint64_t offset, std::uint64_t length) const {
    return offset <= size() && length <= size() - offset;
  }
  char at(std::uint64_t i) const { return bytes_[i]; }
  // The `length` bytes at `offset`, which the caller has found inside the file.
  std::string_view text(std::uint64_t offset, std::uint64_t length) const {
    return bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

std::string past_the_end(const MoFile& mo) {
  return "runs past the end of the file (" + std::to_string(mo.size()) + " bytes)";
}

// A table of `count` (length, offset) pairs at `offset`, and every string it
// points at: inside the file and ended by a zero byte, as gettext reads them.
std::optional<std::string> table_fault(const MoFile& mo, std::uint32_t count, std::uint32_t offset,
                                       const std::string& table, const std::string& entry) {
  if (!mo.holds(offset, std::uint64_t{count} * 8))
    return "its table of " + table + " (" + std::to_string(count) + " entries at offset " + std::to_string(offset) +
           ") " + past_the_end(mo);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t length = mo.word(offset + std::uint64_t{i} * 8);
    const std::uint32_t at = mo.word(offset + std::uint64_t{i} * 8 + 4);
    const std::string which = entry + " " + std::to_string(i) + " (" + std::to_string(length) + " bytes at offset " +
                              std::to_string(at) + ")";
    if (!mo.holds(at, std::uint64_t{length} + 1)) return which + " " + past_the_end(mo);
    if (mo.at(std::uint64_t{at} + length) != '\0') return which + " does not end in a zero byte";
  }
  return std::nullopt;
}

// The header is the translation of the empty message, read by gettext as a
// C string; its fields are found wherever their names first appear, as
// gettext finds them. Run only on tables that table_fault has passed.
std::optional<std::string> header_fault(const MoFile& mo, std::uint32_t messages, std::uint32_t originals,
                                        std::uint32_t translations) {
  for (std::uint32_t i = 0; i < messages; ++i) {
    if (mo.word(originals + std::uint64_t{i} * 8) != 0) continue;
    std::string_view header =
        mo.text(mo.word(translations + std::uint64_t{i} * 8 + 4), mo.word(translations + std::uint64_t{i} * 8));
    header = header.substr(0, header.find('\0'));
    // The field's value from its name to the first of `ends` (or the header's end).
    auto field = [&](std::string_view name, const char* ends) -> std::optional<std::string_view> {
      const std::size_t at = header.find(name);
      if (at == std::string_view::npos) return std::nullopt;
      std::string_view value = header.substr(at + name.size());
      return value.substr(0, std::min(value.find_first_of(ends), value.size()));
    };
    if (auto charset = field("charset=", " \t\n"); charset && charset->size() > longest_charset)
      return "its header's charset is " + std::to_string(charset->size()) +
             " bytes long, longer than any character set's name";
    if (auto plural = field("plural=", ";\n"); plural && plural->size() > longest_plural_expression)
      return "its header's plural forms are " + std::to_string(plural->size()) +
             " bytes long, longer than any language needs";
    // The game makes the help page's name of it.
    if (auto language = field("Language: ", "\n");
        language && (language->size() > longest_language || language->find('/') != std::string_view::npos))
      return "its header's language (" + std::to_string(language->size()) +
             " bytes) is not a language's name";
    if (header.size() > longest_header)
      return "its header is " + std::to_string(header.size()) + " bytes long, longer than any catalogue's header";
  }
  return std::nullopt;
}

bool is_prime(std::uint32_t n) {
  if (n < 2) return false;
  for (std::uint32_t d = 2; std::uint64_t{d} * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// gettext looks a message up in the hash table by double hashing: it stops
// only at the message or at an empty entry, so the table must have one, and
// a prime size, for every search to end.
std::optional<std::string> hash_fault(const MoFile& mo, std::uint32_t size, std::uint32_t offset,
                                      std::uint32_t messages) {
  if (!mo.holds(offset, std::uint64_t{size} * 4))
    return "its hash table (" + std::to_string(size) + " entries at offset " + std::to_string(offset) + ") " +
           past_the_end(mo);
  if (!is_prime(size)) return "its hash table's size " + std::to_string(size) + " is not a prime number";
  bool empty_entry = false;
  for (std::uint32_t i = 0; i < size; ++i) {
    const std::uint32_t number = mo.word(offset + std::uint64_t{i} * 4);
    if (number > messages)
      return "its hash table names message " + std::to_string(number) + " of " + std::to_string(messages);
    empty_entry = empty_entry || number == 0;
  }
  if (!empty_entry) return "its hash table has no empty entry";
  return std::nullopt;
}

// "UTF-8" -> "utf8", "8859-1" -> "iso88591": gettext's normalized codeset.
std::string normalized_codeset(const std::string& codeset) {
  std::string out;
  bool only_digits = true;
  for (char c : codeset) {
    if (!std::isalnum(static_cast<unsigned char>(c))) continue;
    only_digits = only_digits && std::isdigit(static_cast<unsigned char>(c));
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return only_digits ? "iso" + out : out;
}

// The folder names gettext tries for one locale name
// (language[_territory][.codeset][@modifier]): the language with every
// combination of the other parts, the codeset also normalized.
std::vector<std::string> folder_names(const std::string& name) {
  const std::size_t language_end = std::min(name.find_first_of("_.@"), name.size());
  const std::string language = name.substr(0, language_end);
  std::string territory, codeset, modifier;
  std::size_t at = language_end;
  if (at < name.size() && name[at] == '_') {
    const std::size_t end = std::min(name.find_first_of(".@", at), name.size());
    territory = name.substr(at + 1, end - at - 1);
    at = end;
  }
  if (at < name.size() && name[at] == '.') {
    const std::size_t end = std::min(name.find('@', at), name.size());
    codeset = name.substr(at + 1, end - at - 1);
    at = end;
  }
  if (at < name.size() && name[at] == '@') modifier = name.substr(at + 1);

  std::vector<std::string> codesets = {""};
  if (!codeset.empty()) codesets.push_back(codeset);
  if (!codeset.empty() && normalized_codeset(codeset) != codeset) codesets.push_back(normalized_codeset(codeset));
  std::vector<std::string> names;
  for (const std::string& t : {std::string(), territory})
    for (const std::string& c : codesets)
      for (const std::string& m : {std::string(), modifier}) {
        std::string folder = language + (t.empty() ? "" : "_" + t) + (c.empty() ? "" : "." + c) +
                             (m.empty() ? "" : "@" + m);
        if (std::find(names.begin(), names.end(), folder) == names.end()) names.push_back(folder);
      }
  return names;
}

// locale.alias: "spanish es_ES.ISO-8859-1", one alias a line, names in any case.
std::map<std::string, std::string> aliases(const std::filesystem::path& alias_file) {
  std::map<std::string, std::string> out;
  std::ifstream in(alias_file);
  for (std::string line; std::getline(in, line);) {
    std::size_t a = line.find_first_not_of(" \t");
    if (a == std::string::npos || line[a] == '#') continue;
    std::size_t a_end = line.find_first_of(" \t", a);
    if (a_end == std::string::npos) continue;
    std::size_t v = line.find_first_not_of(" \t", a_end);
    if (v == std::string::npos) continue;
    std::size_t v_end = std::min(line.find_first_of(" \t\r", v), line.size());
    std::string alias = line.substr(a, a_end - a);
    std::transform(alias.begin(), alias.end(), alias.begin(), [](unsigned char c) { return std::tolower(c); });
    out.emplace(alias, line.substr(v, v_end - v));
  }
  return out;
}

}  // namespace

std::optional<std::string> catalogue_fault(std::string_view bytes) {
  if (bytes.size() < header_size)
    return "it is " + std::to_string(bytes.size()) + " bytes long, too short for a catalogue's header";
  const MoFile plain(bytes, false);
  const std::uint32_t magic = plain.word(0);
  if (magic != mo_magic && magic != __builtin_bswap32(mo_magic))
    return "it is not a catalogue: it begins with " + hex(magic) + ", not the catalogue's magic number";
  const MoFile mo(bytes, magic != mo_magic);

  const std::uint32_t revision = mo.word(4);
  if (revision >> 16 > 1)
    return "its format revision " + std::to_string(revision >> 16) + "." + std::to_string(revision & 0xffff) +
           " is unknown";
  const std::uint32_t messages = mo.word(8);
  const std::uint32_t hash_entries = mo.word(20);
  // gettext leaves a table of two entries or fewer unused.
  const bool hashed = hash_entries > 2;
  if ((revision & 0xffff) != 0) {
    const std::string which =
        "its format revision " + std::to_string(revision >> 16) + "." + std::to_string(revision & 0xffff);
    if (!mo.holds(0, header_with_sysdep_size)) return which + " is too short for its header";
    // Messages that depend on the system (<inttypes.h> formats): none of the
    // game's messages has one, and their tables are not checked here.
    if (mo.word(36) != 0) return "it holds system-dependent messages, which no catalogue of the game has";
    if (!hashed) return which + " has no hash table, which it needs";
  }
  if (auto fault = table_fault(mo, messages, mo.word(12), "English messages", "English message")) return fault;
  if (auto fault = table_fault(mo, messages, mo.word(16), "translations", "translation")) return fault;
  if (hashed)
    if (auto fault = hash_fault(mo, hash_entries, mo.word(24), messages)) return fault;
  return header_fault(mo, messages, mo.word(12), mo.word(16));
}

std::optional<std::string> catalogue_file_fault(const std::filesystem::path& file) {
  // A link is followed: a system's catalogues may be installed as links.
  ReadFile catalogue(file.string(), largest_catalogue, Links::followed);
  std::optional<std::string> bytes = catalogue.read_all();
  if (!bytes) return catalogue.why();
  return catalogue_fault(*bytes);
}

std::vector<std::filesystem::path> catalogue_files(const std::filesystem::path& locale_folder,
                                                   std::string_view domain, std::string_view languages,
                                                   const std::filesystem::path& alias_file) {
  std::vector<std::filesystem::path> files;
  std::optional<std::map<std::string, std::string>> known_aliases;
  std::size_t start = 0;
  while (start <= languages.size()) {
    const std::size_t end = std::min(languages.find(':', start), languages.size());
    const std::string language(languages.substr(start, end - start));
    start = end + 1;
    if (language.empty()) continue;
    // gettext stops at the C locale: its messages are the English ones.
    if (language == "C" || language == "POSIX") break;
    std::vector<std::string> names = {language};
    if (!known_aliases) known_aliases = aliases(alias_file);
    std::string lower = language;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (auto alias = known_aliases->find(lower); alias != known_aliases->end()) names.push_back(alias->second);
    for (const std::string& name : names)
      for (const std::string& folder : folder_names(name)) {
        const auto file = locale_folder / folder / "LC_MESSAGES" / (std::string(domain) + ".mo");
        std::error_code unknown;
        if (std::filesystem::exists(file, unknown) && std::find(files.begin(), files.end(), file) == files.end())
          files.push_back(file);
      }
  }
  return files;
}

}  // namespace zw
