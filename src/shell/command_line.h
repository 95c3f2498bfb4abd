// SPDX-License-Identifier: MIT
#pragma once
// The program's options, answered before any window opens.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zw {

// `-h` (or `--help`) and `--version` print on `out` and give status 0;
// anything else on the command line gets one line on `err` and status 2. None
// when there is nothing on the command line: the game is to be played.
std::optional<int> answer_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zw
