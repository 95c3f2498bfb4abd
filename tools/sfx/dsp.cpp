// SPDX-License-Identifier: MIT
#include "sfx/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound_check/loudness.h"
#include "sound_check/measures.h"

namespace zw::sound {

namespace {

// Shapes stereo sound with filters, gains, panned mixing, fades, levelling and loop folding. Each
// Biquad factory turns a frequency and a Q into coefficients through prepare, and filter runs a
// separate copy of the design over each channel. The two public level functions share level_to and
// differ only in the loudness they measure. A looping piece needs fold_tail before
// rotate_to_quiet_start, because the search treats its last and first frames as neighbours.
struct Coefficients {
  double w, cosw, alpha;
};
// Needs q above zero and hz below half the sample rate: past that the sine, and so alpha, turns
// negative and the recursive filters become unstable.
Coefficients prepare(double hz, double q) {
  const double w = 2.0 * std::numbers::pi * hz / sample_rate;
  return {w, std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::low_pass(double hz, double q) {
  const auto c = prepare(hz, q);
  const double a0 = 1.0 + c.alpha;
  Biquad f;
  f.b0_ = (1.0 - c.cosw) / 2.0 / a0;
  f.b1_ = (1.0 - c.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c.cosw / a0;
  f.a2_ = (1.0 - c.alpha) / a0;
  return f;
}

Biquad Biquad::high_pass(double hz, double q) {
  const auto c = prepare(hz, q);
  const double a0 = 1.0 + c.alpha;
  Biquad f;
  f.b0_ = (1.0 + c.cosw) / 2.0 / a0;
  f.b1_ = -(1.0 + c.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c.cosw / a0;
  f.a2_ = (1.0 - c.alpha) / a0;
  return f;
}

Biquad Biquad::band_pass(double hz, double q) {
  const auto c = prepare(hz, q);
  const double a0 = 1.0 + c.alpha;
  Biquad f;
  f.b0_ = c.alpha / a0;
  f.b1_ = 0.0;
  f.b2_ = -c.alpha / a0;
  f.a1_ = -2.0 * c.cosw / a0;
  f.a2_ = (1.0 - c.alpha) / a0;
  return f;
}

Biquad Biquad::peak(double hz, double q, double gain_db) {
  const auto c = prepare(hz, q);
  // Dividing by 40 makes amp the square root of the wanted gain, which the numerator and
  // denominator each apply once: at -12 dB amp is about 0.5 and the centre gain about 0.25.
  const double amp = std::pow(10.0, gain_db / 40.0);
  const double a0 = 1.0 + c.alpha / amp;
  Biquad f;
  f.b0_ = (1.0 + c.alpha * amp) / a0;
  f.b1_ = -2.0 * c.cosw / a0;
  f.b2_ = (1.0 - c.alpha * amp) / a0;
  f.a1_ = -2.0 * c.cosw / a0;
  f.a2_ = (1.0 - c.alpha / amp) / a0;
  return f;
}

double Biquad::run(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older slots are filled first, or both would hold the newest sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void filter(Audio& a, const Biquad& design) {
  // Each channel needs its own history; sharing one would bleed left into right.
  Biquad l = design, r = design;
  for (std::size_t i = 0; i < a.frames(); ++i) {
    a.left[i] = float(l.run(a.left[i]));
    a.right[i] = float(r.run(a.right[i]));
  }
}

void scale(Audio& a, double gain) {
  for (std::size_t i = 0; i < a.frames(); ++i) {
    a.left[i] = float(a.left[i] * gain);
    a.right[i] = float(a.right[i] * gain);
  }
}

void mix_into(Audio& into, const Audio& from, std::size_t at, double gain, double pan) {
  if (into.frames() < at + from.frames()) into.resize(at + from.frames());
  // Equal-power pan for values from -1 to 1, scaled so that the centre leaves the gain alone: 0
  // gives factors 1 and 1, while 1 gives 0 and about 1.41.
  const double gl = gain * std::sqrt(0.5 * (1.0 - pan)) * std::numbers::sqrt2;
  const double gr = gain * std::sqrt(0.5 * (1.0 + pan)) * std::numbers::sqrt2;
  for (std::size_t i = 0; i < from.frames(); ++i) {
    into.left[at + i] += float(from.left[i] * gl);
    into.right[at + i] += float(from.right[i] * gr);
  }
}

std::vector<float> mono(std::size_t frames) { return std::vector<float>(frames, 0.0f); }

Audio from_mono(const std::vector<float>& m, double pan) {
  Audio a(m.size());
  const double gl = std::sqrt(0.5 * (1.0 - pan)) * std::numbers::sqrt2;
  const double gr = std::sqrt(0.5 * (1.0 + pan)) * std::numbers::sqrt2;
  for (std::size_t i = 0; i < m.size(); ++i) {
    a.left[i] = float(m[i] * gl);
    a.right[i] = float(m[i] * gr);
  }
  return a;
}

void fade(Audio& a, double in_seconds, double out_seconds) {
  const auto n = a.frames();
  const auto fin = std::min(n, std::size_t(in_seconds * sample_rate));
  const auto fout = std::min(n, std::size_t(out_seconds * sample_rate));
  for (std::size_t i = 0; i < fin; ++i) {
    // The gain is zero at i = 0; with no fade frames the loop is skipped, so fin is never a zero
    // divisor.
    const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fin));
    a.left[i] = float(a.left[i] * g);
    a.right[i] = float(a.right[i] * g);
  }
  for (std::size_t i = 0; i < fout; ++i) {
    const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fout));
    a.left[n - 1 - i] = float(a.left[n - 1 - i] * g);
    a.right[n - 1 - i] = float(a.right[n - 1 - i] * g);
  }
}

void trim_tail(Audio& a, double threshold_db, double fade_seconds) {
  const double threshold = std::pow(10.0, threshold_db / 20.0);
  // Stays 0 when nothing passes the threshold, so a long silence shrinks to one frame plus the 20
  // ms margin.
  std::size_t last = 0;
  for (std::size_t i = 0; i < a.frames(); ++i)
    if (std::fabs(a.left[i]) > threshold || std::fabs(a.right[i]) > threshold) last = i;
  a.resize(std::min(a.frames(), last + 1 + std::size_t(0.02 * sample_rate)));
  fade(a, 0.0, fade_seconds);
}

namespace {

// Below the knee nothing changes; above it the curve bends smoothly towards
// the ceiling (continuous in value and slope).
void soft_ceiling(Audio& a, double ceiling_db) {
  const double ceiling = std::pow(10.0, ceiling_db / 20.0);
  const double knee = ceiling * 0.7;
  auto limit = [&](float x) {
    const double m = std::fabs(x);
    if (m <= knee) return x;
    // With a ceiling of 0.75 the knee is 0.525 and the room 0.225, so a peak of 0.75 comes out
    // near 0.696.
    const double room = ceiling - knee;
    return float(std::copysign(knee + room * std::tanh((m - knee) / room), x));
  };
  for (std::size_t i = 0; i < a.frames(); ++i) {
    a.left[i] = limit(a.left[i]);
    a.right[i] = limit(a.right[i]);
  }
}

// Scales towards the target and keeps the ceiling; the ceiling can take a
// little loudness away, so a second pass makes up for it.
template <class Measure>
void level_to(Audio& a, double target, double ceiling_db, Measure measure) {
  for (int pass = 0; pass < 2; ++pass) {
    scale(a, std::pow(10.0, (target - measure(a)) / 20.0));
    // Limiting comes last in each pass, so the ceiling wins where it conflicts with the target.
    soft_ceiling(a, ceiling_db);
  }
}

}  // namespace

void level_loudest(Audio& a, double loudest_400ms_lufs, double ceiling_db) {
  level_to(a, loudest_400ms_lufs, ceiling_db, [](const Audio& x) { return measure_loudness(x).loudest_400ms; });
}

void level_integrated(Audio& a, double integrated_lufs, double ceiling_db) {
  level_to(a, integrated_lufs, ceiling_db, [](const Audio& x) { return measure_loudness(x).integrated; });
}

void clear_speech_band(Audio& a, double cut_db) {
  filter(a, Biquad::peak(2000.0, 0.45, -cut_db));
}

void fold_tail(Audio& a, std::size_t loop_frames) {
  for (std::size_t i = loop_frames; i < a.frames(); ++i) {
    // The modulo wraps a tail longer than the loop: with 100 loop frames, frame 250 lands on 50.
    // loop_frames must be above zero.
    a.left[(i - loop_frames) % loop_frames] += a.left[i];
    a.right[(i - loop_frames) % loop_frames] += a.right[i];
  }
  a.resize(loop_frames);
}

void rotate_to_quiet_start(Audio& a, std::size_t search_frames) {
  const std::size_t n = a.frames();
  if (n < 2 * search_frames) return;
  constexpr std::size_t span = 64;  // judge each candidate by the sound around it
  std::size_t best = 0;
  double quietest = 1e300;
  for (std::size_t back = 0; back < search_frames; ++back) {
    const std::size_t at = n - back;
    double energy = 0.0;
    for (std::size_t k = 0; k < span; ++k) {
      // Adding n keeps the unsigned sum from passing below zero, and the modulo carries the window
      // over the seam: with n = 1000 and back = 0 it covers 968 to 999, then 0 to 31.
      const std::size_t i = (at + n - span / 2 + k) % n;
      energy += double(a.left[i]) * a.left[i] + double(a.right[i]) * a.right[i];
    }
    if (energy < quietest) {
      quietest = energy;
      best = back;
    }
  }
  if (best == 0) return;
  // Moves the last `best` frames to the front, equally in both channels, so the loop's order is
  // kept and only its starting point changes.
  std::rotate(a.left.begin(), a.left.end() - std::ptrdiff_t(best), a.left.end());
  std::rotate(a.right.begin(), a.right.end() - std::ptrdiff_t(best), a.right.end());
}

}  // namespace zw::sound
