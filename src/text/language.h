// SPDX-License-Identifier: MIT
#pragma once
// Which language the game speaks: the language of the translation in effect,
// as its catalogue's header names it. The voice and the screen reader follow it.
#include <string>
#include <string_view>

namespace zw {

// The gettext domain of the game's catalogues.
inline constexpr const char* text_domain = "zestwick";

// The language of the translation in effect, lower case with a hyphen
// ("es", "pt-br"); empty when the game speaks its own English, that is with
// no translation in effect or with an English one.
std::string translation_language();

// The same, read from a catalogue's header (what gettext("") gives): its
// "Language:" field.
std::string language_of_header(std::string_view header);

}  // namespace zw
