// SPDX-License-Identifier: MIT
// How long the window takes to switch between the menu's size and the text
// window's, as every spoken line makes it: 20 rounds of both sizes, each
// drawn, timed five times. Run it under a virtual X display:
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/window_size_changes
// Prints the fastest, median and slowest of the five: a line's voice starts
// before its window is drawn, but a slow change still holds up the next line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/real/real_platform.h"

int main() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto opened = zw::RealPlatform::open([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  zw::Window& w = opened->platform().window;
  constexpr zw::Color menu_blue{42, 82, 190};
  w.set_size(500, 500);
  w.fill(menu_blue);
  w.present();

  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
      w.set_size(500, 500);
      w.fill(menu_blue);
      w.present();
      w.set_size(1240, 340);
      w.present();
    }
    runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(runs.begin(), runs.end());
  std::printf("40 window size changes: fastest %.1f ms, median %.1f ms, slowest %.1f ms (of %zu runs)\n", runs.front(),
              runs[runs.size() / 2], runs.back(), runs.size());
  return 0;
}
