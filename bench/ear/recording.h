// SPDX-License-Identifier: MIT
#pragma once
// A recording of what a sound server's sink played, each sample placed on
// the steady clock (CLOCK_MONOTONIC).
#include <cstdint>
#include <utility>
#include <vector>

namespace zw::bench {

// The loudest channel of each frame, and where each frame lies in time.
struct Recording {
  std::vector<float> peak;  // |sample| of the loudest channel, full scale 1.0
  int rate = 0;
  // For each stretch the recorder took at once, in order: its first frame
  // and that frame's moment on the steady clock, in nanoseconds. Each
  // stretch is placed on its own, so a server that renders some audio twice
  // (PulseAudio rewinds its sink after a client ran dry) misplaces nothing.
  std::vector<std::pair<std::size_t, std::int64_t>> anchors;
  // Frames [first, end) the recorder missed, silence here: not the game's.
  std::vector<std::pair<std::size_t, std::size_t>> lost;
  // PipeWire's quantum: the frames of the last graph cycle (0 elsewhere).
  std::size_t quantum = 0;

  std::int64_t time_of(std::size_t frame) const;
  // The first frame played at or after the moment (the frame count when none was).
  std::size_t frame_at(std::int64_t ns) const;
};

// The steady clock the recordings and the key presses share, in nanoseconds.
std::int64_t steady_now_ns();

}  // namespace zw::bench
