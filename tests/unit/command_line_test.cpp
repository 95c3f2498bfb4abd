// SPDX-License-Identifier: MIT
// The program's options, answered on the terminal before any window opens.
#include <gtest/gtest.h>

#include <sstream>

#include "program_info.h"
#include "shell/command_line.h"

namespace zw::test {
namespace {

TEST(CommandLine, AnswersHelpAndVersionAndRefusesTheRest) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    std::string out_starts, err;
  };
  const std::string version_line = std::string("zestwick ") + program::version + "\n";
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"--version"}, 0, version_line, ""},
      {{"--help"}, 0, "Usage: zestwick [-h | --help | --version]\n", ""},
      {{"-h"}, 0, "Usage: zestwick [-h | --help | --version]\n", ""},
      {{"--version", "--help"}, 0, version_line, ""},
      {{"-h", "--version"}, 0, "Usage: zestwick", ""},
      {{"-v"}, 2, "", "zestwick: unknown option '-v' (try 'zestwick --help')\n"},
      {{"-hv"}, 2, "", "zestwick: unknown option '-hv' (try 'zestwick --help')\n"},
      {{"--versions"}, 2, "", "zestwick: unknown option '--versions' (try 'zestwick --help')\n"},
      {{"--help", "--fullscreen"}, 2, "", "zestwick: unknown option '--fullscreen' (try 'zestwick --help')\n"},
      {{"save.dat"}, 2, "", "zestwick: unexpected argument 'save.dat' (try 'zestwick --help')\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    std::string shown = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(answer_command_line(c.args, out, err), c.status) << shown;
    EXPECT_EQ(out.str().substr(0, c.out_starts.size()), c.out_starts) << shown;
    if (c.out_starts.empty()) {
      EXPECT_EQ(out.str(), "") << shown;
    }
    EXPECT_EQ(err.str(), c.err) << shown;
  }
}

}  // namespace
}  // namespace zw::test
