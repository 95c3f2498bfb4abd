// SPDX-License-Identifier: MIT
#include "state/error_log.h"

#include <ctime>
#include <iostream>

#include "state/appended_file.h"
#include "state/files.h"

namespace zw {

ErrorLog::ErrorLog(const GameFolders& folders) : file_(data_file_path(folders, errors_file)) {}

std::string stamped(const std::string& line) {
  std::time_t now = std::time(nullptr);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  return std::string(stamp) + " " + line;
}

bool ErrorLog::append(const std::string& line) {
  const std::string text = stamped(line) + "\n";
  AppendedFile log(file_);
  if (log.append(text) && log.close()) return true;
  // The reason once: it does not change from line to line.
  if (!reason_told_) {
    reason_told_ = true;
    std::cerr << stamped("cannot write " + file_ + ": " + log.why() + "; its lines go to standard error instead")
              << std::endl;
  }
  std::cerr << text << std::flush;
  return false;
}

bool ErrorLog::append_once(const std::string& line) {
  if (!told_.insert(line).second) return true;
  return append(line);
}

}  // namespace zw
