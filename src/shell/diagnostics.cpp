// SPDX-License-Identifier: MIT
#include "shell/diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "output/speech.h"

namespace zw {

void open_diagnostics(ErrorLog& error_log) {
  const std::string& log = error_log.file();
  std::FILE* f = std::fopen(log.c_str(), "ab");
  if (f) {
    std::fclose(f);
  } else if (errno == ENOENT || errno == ENOTDIR) {
    throw std::runtime_error("cannot open " + log + " for appending: " + std::strerror(errno) +
                             " (the game folder needs its data folder)");
  } else {
    // The folder is there but refuses the log (read only, full): the game
    // plays on, and its failures go to standard error, as the log says once.
    error_log.append(gamename() + ": started without its error log");
  }
  error_log.take_failures();
}

void report_failure(ErrorLog& error_log, const std::string& description) {
  if (!error_log.takes_failures()) return report_failure(description);
  error_log.append(gamename() + ": " + description);  // on standard error when the log cannot be written
}

void report_failure(const std::string& description) {
  std::cerr << stamped(gamename() + ": " + description) << std::endl;
}

}  // namespace zw
