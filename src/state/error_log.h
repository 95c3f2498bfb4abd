// SPDX-License-Identifier: MIT
#pragma once
// data/Errors.log, the diagnostic stream: one line for each failure, with the
// date and time. The program's start makes the one log of the run and passes
// it to whatever reports a failure; each test makes its own.
#include <set>
#include <string>

#include "state/game_folders.h"

namespace zw {

class ErrorLog {
 public:
  // The log in the folders' place for it.
  explicit ErrorLog(const GameFolders& folders);
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  const std::string& file() const { return file_; }

  // Appends one line with the time. When the log cannot be written (a
  // read-only folder, a link in its place) the line goes to standard error
  // instead, the first time with the reason; false then.
  bool append(const std::string& line);
  // The same for a fault met again at each look (a save file the game
  // refuses to read): a line already written this run is not written again.
  bool append_once(const std::string& line);

  // Whether the failures that end the program are written here: the shell
  // opens the log for them (shell/diagnostics.h). Until then they go to
  // standard error alone.
  bool takes_failures() const { return takes_failures_; }
  void take_failures() { takes_failures_ = true; }

 private:
  std::string file_;
  bool reason_told_ = false;
  bool takes_failures_ = false;
  std::set<std::string> told_;
};

// The line with the date and time in front, as the log holds it.
std::string stamped(const std::string& line);

}  // namespace zw
