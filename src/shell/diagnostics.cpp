// SPDX-License-Identifier: MIT
#include "shell/diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "output/speech.h"
#include "state/files.h"

namespace zw {

namespace {
bool log_open = false;
}

void open_diagnostics() {
  const std::string log = data_file_path(errors_file);
  std::FILE* f = std::fopen(log.c_str(), "ab");
  if (f) {
    std::fclose(f);
  } else if (errno == ENOENT || errno == ENOTDIR) {
    throw std::runtime_error("cannot open " + log + " for appending: " + std::strerror(errno) +
                             " (the game folder needs its data folder)");
  } else {
    // The folder is there but refuses the log (read only, full): the game
    // plays on, and its failures go to standard error, as the log says once.
    append_error_log(gamename() + ": started without its error log");
  }
  log_open = true;
}

void report_failure(const std::string& description) {
  std::string line = gamename() + ": " + description;
  if (log_open) {
    append_error_log(line);  // on standard error when the log cannot be written
    return;
  }
  std::cerr << stamped(line) << std::endl;
}

}  // namespace zw
