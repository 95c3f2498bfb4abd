// SPDX-License-Identifier: MIT
#include "state/error_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>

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
  std::FILE* log = std::fopen(file_.c_str(), "ab");
  bool written = log && std::fwrite(text.data(), 1, text.size(), log) == text.size();
  if (log && std::fclose(log) != 0) written = false;
  if (written) return true;
  const int reason = errno;
  // The reason once: it does not change from line to line.
  if (!reason_told_) {
    reason_told_ = true;
    std::cerr << stamped("cannot write " + file_ + ": " + std::strerror(reason) +
                         "; its lines go to standard error instead")
              << std::endl;
  }
  std::cerr << text << std::flush;
  return false;
}

}  // namespace zw
