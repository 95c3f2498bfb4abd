// SPDX-License-Identifier: MIT
#include "sound_check/octave_bands.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw::sound {

namespace {

// The band-pass of the RBJ cookbook (0 dB peak gain).
struct BandPass {
  double b0, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double hz, double q) {
    const double w = 2.0 * std::numbers::pi * hz / sample_rate, alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2.0 * std::cos(w) / a0;
    a2 = (1.0 - alpha) / a0;
  }
  float run(float x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
  }
};

void band_pass(std::vector<float>& samples, double centre) {
  // Two sections, each a little wider than an octave, give an octave band
  // with steeper skirts than one section alone.
  BandPass first(centre, 1.0), second(centre, 1.0);
  for (float& s : samples) s = second.run(first.run(s));
}

}  // namespace

Audio octave_band(const Audio& a, double centre) {
  Audio out = a;
  band_pass(out.left, centre);
  band_pass(out.right, centre);
  return out;
}

double power_db(const Audio& a, std::size_t from, std::size_t to) {
  to = std::min(to, a.frames());
  if (from >= to) return -200.0;
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += double(a.left[i]) * a.left[i] + double(a.right[i]) * a.right[i];
  const double mean = sum / (2.0 * double(to - from));
  return mean > 1e-20 ? 10.0 * std::log10(mean) : -200.0;
}

std::vector<double> block_powers_db(const Audio& a) {
  constexpr std::size_t block = sample_rate / 20;
  std::vector<double> powers;
  for (std::size_t at = 0; at + block <= a.frames(); at += block) powers.push_back(power_db(a, at, at + block));
  return powers;
}

}  // namespace zw::sound
