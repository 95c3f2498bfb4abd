// SPDX-License-Identifier: MIT
#include "platform/real/system_font.h"

#include <fontconfig/fontconfig.h>

#include <string>

#include "program_info.h"

namespace zw {

namespace {
std::string ask_fontconfig(const char* pattern_text) {
  std::string file;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
  if (pattern) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch && name)
      file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return file;
}
}  // namespace

std::filesystem::path find_system_font() {
  std::error_code ec;
  if (std::filesystem::exists(program::system_font, ec)) return program::system_font;
  std::string found = ask_fontconfig(program::system_font_pattern);
  return found.empty() ? std::filesystem::path(program::system_font) : std::filesystem::path(found);
}

}  // namespace zw
