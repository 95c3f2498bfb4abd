// SPDX-License-Identifier: MIT
#include <exception>
#include <iostream>

#include "output/session.h"
#include "output/speech.h"
#include "platform/current.h"
#include "platform/real/real_platform.h"
#include "platform/real/system_font.h"
#include "program_info.h"
#include "shell/diagnostics.h"
#include "shell/startup.h"
#include "state/files.h"
#include "state/game_folders.h"
#include "text/translation.h"

namespace zw {

namespace {
// A screen reader's or braille server's trouble, a missing clipboard helper
// or icon is worth one line in the error log, never the end of the game: a
// log that cannot be written leaves it on standard error.
void log_trouble(const std::string& line) {
  try {
    append_error_log(line);
  } catch (const std::exception&) {
    std::cerr << line << '\n';
  }
}

// Not the end of the game: it goes on without keeping a save.
void report_folder_problem(const GameFolders& folders) {
  std::string line = gamename() + ": " + folders.problem;
  std::cerr << line << std::endl;
  if (folders.logs.empty()) return;
  try {
    append_error_log(line);
  } catch (const std::exception&) {
    // standard error has it
  }
}

// The game's files are found from the program's own folder, so that it runs
// the same from any working directory, as a game folder or installed.
GameFolders settle_folders() {
  GameFolders folders = choose_folders(look_around(
      [] { return find_system_font(program::system_font, program::system_font_pattern); }));
  make_folders(folders);
  use_folders(folders);
  if (!folders.problem.empty()) report_folder_problem(folders);
  return folders;
}
}  // namespace

int run_game() {
  try {
    GameFolders folders = settle_folders();
    start_translation(folders.locale);
    auto real = RealPlatform::open(log_trouble, folders.icon.string());
    Session session(real->platform());
    return play_game();
  } catch (const std::exception& e) {
    report_failure(e.what());
  } catch (...) {
    report_failure("an unknown failure stopped the game");
  }
  return 1;
}

}  // namespace zw
