// SPDX-License-Identifier: MIT
#include "shell/diagnostics.h"

#include <cerrno>
#include <iostream>
#include <stdexcept>

#include "output/speech.h"
#include "state/appended_file.h"

namespace zw {

void open_diagnostics(ErrorLog& error_log) {
  const std::string& log = error_log.file();
  AppendedFile f(log);
  if (!f.close()) {
    if (f.error() == ENOENT || f.error() == ENOTDIR)
      throw std::runtime_error("cannot open " + log + " for appending: " + f.why() +
                               " (the game folder needs its data folder)");
    // The folder is there but refuses the log (read only, full, a link in
    // its place): the game plays on, and its failures go to standard error,
    // as the log says once.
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
