// SPDX-License-Identifier: MIT
#pragma once
// Level and shape figures of a sound, shared by the archive maker (which
// levels every sound with them) and the checks over the built archive.
#include <array>
#include <vector>

#include "sound_check/audio.h"

namespace zw::sound {

double to_db(double amplitude);            // 20 log10, floored at -200
double peak_db(const Audio& a);            // highest absolute sample, dBFS

// Loudness: the power mean over 10 ms blocks, gated to the blocks within
// 20 dB of the loudest one, so a short click and a long chime are judged by
// their sounding part and not by the silence around it. dBFS.
double loudness_db(const Audio& a);

// The jump in sample value across the loop point (last frame to first), and
// the ordinary sample-to-sample change of the signal (its 99th percentile).
struct LoopSeam {
  double jump;
  double ordinary_step;
};
LoopSeam loop_seam(const Audio& a);

// A fingerprint of a piece of music: how its energy spreads over pitch
// classes (12 bins, so the key shows) and over 24 octave-third bands (so the
// instruments and the brightness show), each part normalised to unit length.
// It is taken over a series of short windows; `part` of `parts` takes every
// parts-th window, so two parts are two samplings of the same whole piece.
struct Fingerprint {
  std::array<double, 12> chroma{};
  std::array<double, 24> bands{};
};
Fingerprint fingerprint(const Audio& a, int part = 0, int parts = 1);
// 0 for the same profile; grows as two pieces differ (at most 1.5).
double fingerprint_distance(const Fingerprint& a, const Fingerprint& b);

}  // namespace zw::sound
