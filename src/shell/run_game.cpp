// SPDX-License-Identifier: MIT
#include <exception>
#include <iostream>
#include <optional>

#include "output/session.h"
#include "output/speech.h"
#include "platform/real/real_platform.h"
#include "platform/real/system_font.h"
#include "program_info.h"
#include "shell/diagnostics.h"
#include "shell/startup.h"
#include "state/error_log.h"
#include "state/game_folders.h"
#include "text/translation.h"

namespace zw {

namespace {
// A screen reader's or braille server's trouble, a damaged catalogue, a
// missing clipboard helper or icon is worth one line in the error log, never
// the end of the game: a log that cannot be written leaves it on standard
// error.
void log_trouble(ErrorLog& error_log, const std::string& line) {
  try {
    error_log.append(line);
  } catch (const std::exception&) {
    std::cerr << line << '\n';
  }
}

// Not the end of the game: it goes on without keeping a save.
void report_folder_problem(ErrorLog& error_log, const GameFolders& folders) {
  std::string line = gamename() + ": " + folders.problem;
  std::cerr << line << std::endl;
  if (folders.logs.empty()) return;
  try {
    error_log.append(line);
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
  return folders;
}

void report(std::optional<ErrorLog>& error_log, const std::string& description) {
  if (error_log) {
    report_failure(*error_log, description);
  } else {
    report_failure(description);
  }
}
}  // namespace

int run_game() {
  // The one error log of the program, in the folders once they are known;
  // until then a failure goes to standard error alone.
  std::optional<ErrorLog> error_log;
  try {
    GameFolders folders = settle_folders();
    error_log.emplace(folders);
    if (!folders.problem.empty()) report_folder_problem(*error_log, folders);
    auto trouble = [&log = *error_log](const std::string& line) { log_trouble(log, line); };
    start_translation(folders.locale, trouble);
    auto real = RealPlatform::open(trouble, folders.icon.string());
    Session session(real->platform(), folders, *error_log);
    return play_game(session);
  } catch (const std::exception& e) {
    report(error_log, e.what());
  } catch (...) {
    report(error_log, "an unknown failure stopped the game");
  }
  return 1;
}

}  // namespace zw
