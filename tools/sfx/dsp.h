// SPDX-License-Identifier: MIT
#pragma once
// Small signal tools for shaping the sounds: filters, envelopes, levelling
// and the folding that makes a piece of music loop without a seam.
#include <cstddef>
#include <vector>

#include "sound_check/audio.h"

namespace zw::sound {

// A second-order filter section (RBJ cookbook forms).
class Biquad {
 public:
  static Biquad low_pass(double hz, double q = 0.707);
  static Biquad high_pass(double hz, double q = 0.707);
  static Biquad band_pass(double hz, double q);
  // A bell-shaped boost (gain above 0) or cut around `hz`.
  static Biquad peak(double hz, double q, double gain_db);
  double run(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void filter(Audio& a, const Biquad& design);  // the same filter on both channels
void scale(Audio& a, double gain);
void mix_into(Audio& into, const Audio& from, std::size_t at, double gain = 1.0, double pan = 0.0);
std::vector<float> mono(std::size_t frames);
Audio from_mono(const std::vector<float>& m, double pan = 0.0);

// Fades in over the first and out over the last given seconds (raised cosine).
void fade(Audio& a, double in_seconds, double out_seconds);
// Cuts trailing sound below the threshold (dBFS) and fades the last bit.
void trim_tail(Audio& a, double threshold_db, double fade_seconds);

// Gain so the loudness reaches the target, then a gentle memoryless limiter
// that keeps every sample under the ceiling (dBFS). Loudness as the player's
// ear weighs it (BS.1770): an effect by its loudest 400 ms, a piece of music
// by its integrated loudness, both in LUFS.
void level_loudest(Audio& a, double loudest_400ms_lufs, double ceiling_db);
void level_integrated(Audio& a, double integrated_lufs, double ceiling_db);

// Takes the energy of 1 to 4 kHz down by `cut_db` (a wide cut centred on
// 2 kHz), where the voice's consonants are, so a cue heard with a line
// leaves them clear.
void clear_speech_band(Audio& a, double cut_db);

// A piece rendered for `loop_frames` plus a tail of ringing notes and reverb:
// the tail is added onto the start, which is exactly what the start sounds
// like when the piece repeats, and the piece is cut to the loop length.
void fold_tail(Audio& a, std::size_t loop_frames);
// Turns a looping piece so that it begins at the quietest moment within the
// given span before its first downbeat: the seam then falls where the sound
// barely moves.
void rotate_to_quiet_start(Audio& a, std::size_t search_frames);

}  // namespace zw::sound
