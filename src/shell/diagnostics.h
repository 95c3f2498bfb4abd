// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "state/error_log.h"

namespace zw {

// data/Errors.log is the diagnostic stream: failures the game does not expect
// are written there, one line each, and the program ends.
// Throws, with the system's reason, when there is no data folder. A folder
// that refuses the log (read only) is said once on standard error, and the
// game plays on with its failures going there.
void open_diagnostics(ErrorLog& error_log);
// Writes the failure to the log once it is open, else to standard error.
void report_failure(ErrorLog& error_log, const std::string& description);
// The same before the game's folders, and so its log, are known: standard error.
void report_failure(const std::string& description);

}  // namespace zw
