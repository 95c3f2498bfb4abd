// SPDX-License-Identifier: MIT
#pragma once
// The font of the installed game: the system's, not a copy of its own.
#include <filesystem>

namespace zw {

// The font file at its usual place, else the one fontconfig matches for the
// pattern; the usual place when fontconfig has nothing either (opening it then
// fails with its name).
std::filesystem::path find_system_font(const char* usual_place, const char* pattern);

}  // namespace zw
