// SPDX-License-Identifier: MIT
#pragma once
// The golden games' key scripts (tests/golden/<name>.keys): the keys a game
// is played with, and the saved game it may start from.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scripted/scripted_platform.h"

namespace zw::test {

extern const std::filesystem::path golden_dir;

// The name of every game (a key script) in the folder, sorted: the English
// games by default.
std::vector<std::string> golden_games(const std::filesystem::path& folder = golden_dir);

// The name of a key as the scripts and the transcripts write it.
std::string key_name(int code, const std::string& text);

// Reads the script and hands its keys to the platform; a saved game it names
// is written into the working folder. Gives the texts the script types.
// Lines:
//   seed N                 the random source starts from seed N
//   saved field=value ...  a saved game is in the data folder at launch
//   press KEY ...          one batch of keys, taken at the game's next wait
//   type TEXT              one batch: the text typed, a key a character
//   during "LINE" KEY ...  keys pressed while that line is spoken
//   sleep KEY ...          keys pressed during the game's next pause
//   # ...                  a comment
std::vector<std::string> load_script(const std::filesystem::path& file, ScriptedPlatform& sp);

}  // namespace zw::test
