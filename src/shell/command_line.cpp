// SPDX-License-Identifier: MIT
#include "shell/command_line.h"

#include "program_info.h"

namespace zw {

namespace {
bool asks_for_help(const std::string& arg) { return arg == "-h" || arg == "--help"; }

void print_help(std::ostream& out) {
  out << "Usage: " << program::name << " [-h | --help | --version]\n"
      << "A keyboard-only, self-voicing audio game: you are ten years old and run a\n"
         "lemonade stand. Started without options, it opens its window and speaks.\n"
         "\n"
         "  -h, --help print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "Started from a game folder with a writable data/ folder beside the program,\n"
         "the game keeps its files there. Installed (in /usr/games, with its sounds in\n"
         "/usr/share/games/zestwick), it keeps the save and settings in\n"
         "$XDG_DATA_HOME/zestwick (~/.local/share/zestwick) and the transcript and\n"
         "error log in $XDG_STATE_HOME/zestwick (~/.local/state/zestwick).\n"
         "\n"
         "The keys and everything else: man 6 zestwick\n";
}
}  // namespace

std::optional<int> answer_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return std::nullopt;
  for (const auto& a : args) {
    if (asks_for_help(a) || a == "--version") continue;
    err << program::name << (a.starts_with('-') ? ": unknown option '" : ": unexpected argument '") << a
        << "' (try '" << program::name << " --help')\n";
    return 2;
  }
  // As other programs do, the first of the two wins when both are given.
  if (asks_for_help(args.front())) {
    print_help(out);
  } else {
    out << program::name << ' ' << program::version << '\n';
  }
  return 0;
}

}  // namespace zw
