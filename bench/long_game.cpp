// SPDX-License-Identifier: MIT
// Ten thousand days in a row on the scripted platform (the day ended from the
// main menu, every tenth day a selling day first): prints the process's
// resident memory and the stack depth of the main menu's wait at day 100 and
// at day 10,000, and the time it took.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/long_game.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int last = argc > 1 ? std::atoi(argv[1]) : 10'000;
  char folder_name[] = "/tmp/zestwick-long-game-XXXXXX";
  if (!mkdtemp(folder_name)) return 1;
  const fs::path folder = folder_name;
  fs::create_directories(folder / "data");
  std::ofstream(folder / "sfx.zip") << "";
  fs::current_path(folder);

  zw::ScriptedPlatform sp;
  zw::test::LongGame game(sp);
  struct Figures {
    long rss_kb = 0;
    std::ptrdiff_t stack = 0;
  } at_100, at_last;
  const auto start = std::chrono::steady_clock::now();
  const int status = game.play(last, [&](int day) {
    if (day == 100) at_100 = {zw::test::resident_kb(), game.main_menu_stack()};
    if (day == last) at_last = {zw::test::resident_kb(), game.main_menu_stack()};
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("days played: %d (%d selling days), exit status %d, %.1f s\n", game.day(),
              game.selling_days(), status, seconds);
  std::printf("day %6d: resident memory %ld kB, main menu stack %td bytes\n", 100, at_100.rss_kb, at_100.stack);
  std::printf("day %6d: resident memory %ld kB, main menu stack %td bytes\n", last, at_last.rss_kb, at_last.stack);
  std::printf("unanswered prompts: %zu\n", game.unanswered().size());
  fs::current_path("/");
  fs::remove_all(folder);
  return status;
}
