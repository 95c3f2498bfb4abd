// SPDX-License-Identifier: MIT
#include "platform/real/system_font.h"

#include <fontconfig/fontconfig.h>

#include <string>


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

std::filesystem::path find_system_font(const char* usual_place, const char* pattern) {
  std::error_code ec;
  if (std::filesystem::exists(usual_place, ec)) return usual_place;
  std::string found = ask_fontconfig(pattern);
  return found.empty() ? std::filesystem::path(usual_place) : std::filesystem::path(found);
}

}  // namespace zw
