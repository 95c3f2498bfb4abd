// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "state/game_folders.h"

namespace zw {

// The full name of one of the game's files, named as in a game folder
// ("/data/psave"): each file is looked for where the folders say, the
// portable game folder or the installed game's folders.
std::string data_file_path(const GameFolders& folders, const std::string& data_path);

inline constexpr const char* save_file = "/data/psave";
inline constexpr const char* settings_file = "/data/dsave";
inline constexpr const char* transcript_file = "/data/text output.txt";
inline constexpr const char* errors_file = "/data/Errors.log";
inline constexpr const char* font_file = "/data/Cascadia.ttf";
inline constexpr const char* help_file = "/data/help.html";
inline constexpr const char* archive_file = "/sfx.zip";

}  // namespace zw
