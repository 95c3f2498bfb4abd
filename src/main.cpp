// SPDX-License-Identifier: MIT
#include <iostream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto status = zw::answer_command_line(args, std::cout, std::cerr)) return *status;
  return zw::run_game();
}
