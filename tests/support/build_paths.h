// SPDX-License-Identifier: MIT
#pragma once
// Where this build keeps its game folder, its own folder and the sources it
// was made from. CMake writes them into one small file of their own, so the
// other test files compile the same in every clone and build folder (and the
// compiler cache finds them again).
#include <filesystem>

namespace zw::test {

std::filesystem::path built_game_folder();   // build/game
std::filesystem::path build_folder();        // build
std::filesystem::path source_folder();       // the clone
std::filesystem::path pseudo_locale_folder();  // the test languages' catalogues

}  // namespace zw::test
