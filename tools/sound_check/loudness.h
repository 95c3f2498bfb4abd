// SPDX-License-Identifier: MIT
#pragma once
// Loudness as a mixing engineer reads it (ITU-R BS.1770-4 through
// libebur128): K-weighted and gated, in LUFS, with true peaks in dBTP.
#include <cstddef>

#include "sound_check/audio.h"

namespace zw::sound {

inline constexpr double silence_lufs = -200.0;  // what a silent or too short sound reads

struct Loudness {
  double integrated = silence_lufs;     // gated over the whole sound, LUFS
  double loudest_400ms = silence_lufs;  // the highest momentary loudness, LUFS
  double range = 0.0;                   // loudness range, LU (0 for a sound shorter than 3 s)
  double true_peak = silence_lufs;      // dBTP (4x oversampled)
};

Loudness measure_loudness(const Audio& a);

// K-weighted loudness of frames [from, to), ungated: two sounds compared
// over the same stretch of time. Any length of at least one frame.
double span_loudness(const Audio& a, std::size_t from, std::size_t to);

}  // namespace zw::sound
