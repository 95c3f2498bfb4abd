// SPDX-License-Identifier: MIT
#pragma once
// Finds in a recording of the sink how soon each key was answered with
// sound, and the dropouts inside what was said: the game is silent between
// answers (the music turned down to nothing), so the first sound after a key
// is its answer, and a silence with loud sound on both sides of it, cut
// rather than faded, is a dropout, not a pause between words.
#include <cstdint>
#include <optional>
#include <vector>

#include "ear/recording.h"

namespace zw::bench {

struct Answer {
  // From the key to its first sound reaching the sink, in milliseconds.
  std::optional<double> to_sink_ms;
  bool sound_at_key = false;  // the answer before was still sounding
  int dropouts = 0;
};

struct Hearing {
  float sound = 0.003f;      // about -50 dBFS: heard
  float silence = 0.0001f;   // -80 dBFS: nothing at all
  double shortest_dropout_ms = 1.0;
  // A dropout has sound at least this loud within 1 ms on both sides: the
  // game's cues and voice have pauses of their own, faded to -25 dBFS or
  // below, that this leaves out.
  float cut = 0.1f;
  double longest_wait_ms = 1000;
};

// One answer for each key (steady-clock nanoseconds, in order).
std::vector<Answer> find_answers(const Recording& recording, const std::vector<std::int64_t>& keys,
                                 const Hearing& hearing = {});

// Dropouts anywhere in the frames [from, to) of the recording.
int count_dropouts(const Recording& recording, std::size_t from, std::size_t to, const Hearing& hearing = {});

}  // namespace zw::bench
