// SPDX-License-Identifier: MIT
// Key to voice, measured whole: the real game in a window with the dummy
// audio driver, at its start menu; 50 arrow presses, each answered by the
// next entry spoken. From each key-down's arrival (SDL's stamp) to the first
// sample of that entry's speech mixed into what the device plays, read from
// the game's own latency record (ZW_LATENCY_LOG). Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/key_to_voice
// Targets: median within 2 ms of the engine's own figure (from the line
// handed to the engine to its first sample, also printed), and both under
// one audio buffer period plus 2 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "window/game_process.h"

namespace {

using namespace std::chrono_literals;

struct Entry {
  std::string kind;
  long long a = 0, b = 0;  // key: SDL's stamp, taken by the game; speech: asked, first sample
};

std::vector<Entry> read_record(const std::filesystem::path& path) {
  std::vector<Entry> entries;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Entry e;
    if (fields >> e.kind >> e.a >> e.b) entries.push_back(e);
  }
  return entries;
}

double at(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

void print(const char* what, const std::vector<double>& ms) {
  if (ms.empty()) return;
  std::printf("  %-34s median %6.2f ms, p95 %6.2f ms, min %6.2f, max %6.2f\n", what, at(ms, 0.5), at(ms, 0.95),
              *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY")) {
    std::printf("needs an X display: run it under xvfb-run -a\n");
    return 1;
  }
  constexpr int presses = 50;
  zw::test::GameProcess game;
  game.use_real_waits();  // the game as a player meets it
  const auto record = game.folder() / "latency.txt";
  setenv("ZW_LATENCY_LOG", record.c_str(), 1);
  game.start();
  auto title = game.wait_for_line("Press any key to start.");
  if (!title) {
    std::printf("the game never reached its title\n");
    return 1;
  }
  std::size_t i = game.press_until("space", "Please choose an option.", *title);
  i = *game.wait_for_line("Start game", i);
  std::this_thread::sleep_for(1s);
  const std::size_t keys_before = read_record(record).size();

  // Down and up in turn, each once the entry before has been heard, after an
  // irregular pause so that keys land at every point of the device's cycle.
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> pause_ms(150, 400);
  for (int n = 0; n < presses; ++n) {
    const std::size_t lines = game.transcript().size();
    game.xdotool(n % 2 == 0 ? "key Down" : "key Up");
    for (int wait = 0; wait < 100 && game.transcript().size() == lines; ++wait) std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + pause_ms(rng)));  // the entry spoken to its end
  }

  // Each key with the first line spoken after the game took it.
  auto entries = read_record(record);
  std::vector<double> whole, from_taken, engine;
  int unanswered = 0;
  for (std::size_t k = keys_before; k < entries.size(); ++k) {
    if (entries[k].kind != "key") continue;
    auto speech = std::find_if(entries.begin() + static_cast<long>(k), entries.end(),
                               [&](const Entry& e) { return e.kind == "speech" && e.a >= entries[k].b; });
    if (speech == entries.end() || speech->b == 0) {
      ++unanswered;
      continue;
    }
    whole.push_back(static_cast<double>(speech->b - entries[k].a) / 1e6);
    from_taken.push_back(static_cast<double>(speech->b - entries[k].b) / 1e6);
    engine.push_back(static_cast<double>(speech->b - speech->a) / 1e6);
  }
  std::printf("key to voice over %zu presses (dummy audio driver):\n", whole.size());
  print("key arrival (SDL stamp) to voice:", whole);
  print("key taken by the game to voice:", from_taken);
  print("line handed to engine to voice:", engine);
  if (unanswered) std::printf("  %d keys had no spoken answer\n", unanswered);
  std::printf("  (SDL stamps keys in whole milliseconds: the first figure may read up to 1 ms long)\n");
  return 0;
}
