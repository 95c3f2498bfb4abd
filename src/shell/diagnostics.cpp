#include "shell/diagnostics.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "output/speech.h"
#include "state/files.h"

namespace zw {

namespace {
bool log_open = false;
}

void open_diagnostics() {
  std::ofstream log(data_file_path(errors_file), std::ios::app | std::ios::binary);
  if (!log)
    throw std::runtime_error("cannot open " + data_file_path(errors_file) +
                             " for appending: the game folder needs its data folder");
  log_open = true;
}

void report_failure(const std::string& description) {
  std::string line = gamename() + ": " + description;
  if (log_open) {
    try {
      append_error_log(line);
      return;
    } catch (const std::exception&) {
      // the log went away: standard error is all that is left
    }
  }
  std::cerr << stamped(line) << std::endl;
}

}  // namespace zw
