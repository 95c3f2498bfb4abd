// SPDX-License-Identifier: MIT
#pragma once
// The save file data/psave and the settings file data/dsave.
#include <optional>
#include <stdexcept>
#include <string>

#include "state/error_log.h"
#include "state/game_folders.h"
#include "state/save_format.h"

namespace zw {

struct Game;
struct PlayerSettings;

// A data file that cannot be read, is damaged or cannot be written. The
// message names the file and the fault, as in
// "data/psave is damaged: unknown code (code 0x99 at offset 17)".
struct DataFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes the map as the whole content of the data file ("/data/psave"). The
// old file is replaced in one step: a crash or a full disk during the write
// leaves either the old file or the new one, never a damaged one.
void pack(const GameFolders& folders, const Map& content, const std::string& data_path);
// The map held by the data file.
Map unpack(const GameFolders& folders, const std::string& data_path);

// A damaged or unreadable file is never fatal: each read below writes one line
// naming the file and the fault to the error log and goes on as if the file
// were absent. A file the game does not read at all (a pipe, a socket, a
// device, a folder or a link in its place, or a file of gigabytes) is told
// once a run, however often it is looked at.

// For every fresh stand: the player's music volume and speech settings from
// the settings file, when there is one.
void read_settings_into(const GameFolders& folders, ErrorLog& errors, PlayerSettings& s);
// The loading screen's music volume: the settings file's, else 0.25.
double loading_music_volume(const GameFolders& folders, ErrorLog& errors);
// Whether there is a save file to continue; one the game does not read
// counts as none.
bool saved_game_present(const GameFolders& folders, ErrorLog& errors);
// The name in the save file, for the greeting; none without a save file.
std::optional<std::string> saved_name(const GameFolders& folders, ErrorLog& errors);

// A settings file that cannot be written is logged and the game goes on.
void save_settings(const GameFolders& folders, ErrorLog& errors, const PlayerSettings& s);
// Writes the save file. False, with a line in data/Errors.log, when it
// cannot be written (the old file then stays as it was).
bool save_game(const GameFolders& folders, ErrorLog& errors, const Game& game);
// Fills the stand and the tablet from the save file. False, with the records
// untouched and a line in data/Errors.log, when the file cannot be read or is
// damaged.
bool restore_game(const GameFolders& folders, ErrorLog& errors, Game& game);

}  // namespace zw
