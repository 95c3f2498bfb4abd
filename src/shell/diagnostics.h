#pragma once
#include <string>

namespace zw {

// data/Errors.log is the diagnostic stream: failures the game does not expect
// are written there, one line each, and the program ends.
// Throws when the log cannot be opened (no data folder, say).
void open_diagnostics();
// Writes the failure to the log once it is open, else to standard error.
void report_failure(const std::string& description);

}  // namespace zw
