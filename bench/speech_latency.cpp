// SPDX-License-Identifier: MIT
// How soon the game's voice is heard: from a line handed to the engine to its
// first audible sample being mixed into what the audio device plays, over 50
// lines on the dummy driver with the game's mixer buffer.
// Targets: median under 10 ms, 95th percentile under 15 ms.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/real/espeak_engine.h"
#include "platform/real/sdl_audio.h"

int main() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  zw::real::SdlAudio audio;
  zw::real::EspeakEngine engine(audio.format());
  engine.set_voice(engine.voices().front().id);
  engine.set_rate(230);

  const char* words[] = {"Lemons", "Sugar", "Cups", "Poster board", "Sunny", "Rain"};
  const double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  std::vector<double> latencies;
  int silent = 0;
  // Lines follow each other at irregular gaps, as in the game, so that they
  // are not all handed over at the same point of the device's cycle.
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> gap_ms(0, 23);
  for (int i = 0; i < 50; ++i) {
    SDL_Delay(static_cast<Uint32>(gap_ms(rng)));
    engine.speak(std::string(words[i % 6]) + " for day " + std::to_string(i + 1) + ".");
    const auto t = engine.last_timing();
    if (t.first_sample == 0) {
      ++silent;
      continue;
    }
    latencies.push_back(static_cast<double>(t.first_sample - t.asked) / ticks_per_ms);
  }
  if (latencies.empty()) {
    std::printf("no line reached the device\n");
    return 0;
  }
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) { return latencies[static_cast<std::size_t>(q * (latencies.size() - 1) + 0.5)]; };
  std::printf("speech latency over %zu lines (%s driver, %d Hz, %d-frame buffer):\n", latencies.size(),
              SDL_GetCurrentAudioDriver(), audio.format().frequency, audio.format().buffer_frames);
  std::printf("  first sample mixed: median %.2f ms, p95 %.2f ms, min %.2f ms, max %.2f ms (targets 10 / 15 ms)\n",
              at(0.5), at(0.95), latencies.front(), latencies.back());
  if (silent) std::printf("  %d lines produced no audible sample\n", silent);
  return 0;
}
