// SPDX-License-Identifier: MIT
#include "text/language.h"

#include <libintl.h>

#include <cctype>

#include "text/translation.h"

namespace zw {

std::string language_of_header(std::string_view header) {
  constexpr std::string_view field = "Language:";
  std::size_t at = 0;
  while (at < header.size() && header.compare(at, field.size(), field) != 0) {
    at = header.find('\n', at);
    if (at == std::string_view::npos) return {};
    ++at;
  }
  if (at >= header.size()) return {};
  std::string_view value = header.substr(at + field.size());
  value = value.substr(0, value.find('\n'));
  std::string code;
  for (char c : value) {
    // "es_ES.UTF-8@euro" -> "es-es": the codeset and modifier say nothing of the language.
    if (c == '.' || c == '@') break;
    if (c == ' ' || c == '\t' || c == '\r') continue;
    code += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // English is the game's own language, whichever catalogue says so.
  if (code == "en" || code.starts_with("en-")) return {};
  return code;
}

std::string translation_language() {
  // A damaged catalogue is never handed to gettext.
  if (translation_refused()) return {};
  // Without a catalogue, the empty message is its own (empty) text.
  return language_of_header(dgettext(text_domain, ""));
}

}  // namespace zw
