// SPDX-License-Identifier: MIT
#include "sfx/effects.h"

#include <cmath>
#include <numbers>

#include "sfx/dsp.h"
#include "sfx/random.h"

namespace zw::sound {

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

std::size_t frames(double seconds) { return std::size_t(seconds * sample_rate); }
double time_of(std::size_t i) { return double(i) / sample_rate; }

// A decaying sine whose pitch glides from `from` to `to` hertz.
void add_tone(std::vector<float>& out, double start, double from, double to, double glide, double decay, double gain,
              double attack = 0.002) {
  double phase = 0.0;
  for (std::size_t i = frames(start); i < out.size(); ++i) {
    const double t = time_of(i) - start;
    const double hz = to + (from - to) * std::exp(-t / glide);
    phase += two_pi * hz / sample_rate;
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    out[i] += float(gain * env * std::sin(phase));
  }
}

// White noise through a band-pass filter, shaped by an attack and a decay.
void add_noise(std::vector<float>& out, Random& rng, double start, double hz, double q, double decay, double gain,
               double attack = 0.001) {
  Biquad band = Biquad::band_pass(hz, q);
  for (std::size_t i = frames(start); i < out.size(); ++i) {
    const double t = time_of(i) - start;
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    out[i] += float(gain * env * band.run(rng.between(-1.0, 1.0)));
  }
}

// Noise whose band moves from one centre to another, for swishes.
void add_swish(std::vector<float>& out, Random& rng, double start, double length, double from_hz, double to_hz,
               double gain) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = frames(start); i < frames(start + length) && i < out.size(); ++i) {
    const double t = (time_of(i) - start) / length;
    const double hz = from_hz * std::pow(to_hz / from_hz, t);
    const double w = two_pi * hz / sample_rate, alpha = std::sin(w) / (2.0 * 1.2);
    const double a0 = 1 + alpha;
    const double x = rng.between(-1.0, 1.0);
    const double y = (alpha * x - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    const double env = std::sin(std::numbers::pi * t) * std::sin(std::numbers::pi * t);
    out[i] += float(gain * env * y);
  }
}

Audio finish(std::vector<float> m, double low_pass_hz, double pan = 0.0) {
  Audio a = from_mono(m, pan);
  filter(a, Biquad::low_pass(low_pass_hz));
  filter(a, Biquad::high_pass(40.0));
  fade(a, 0.0005, 0.01);
  return a;
}

}  // namespace

Audio scroll_tick() {
  // A tiny wooden tick: a high, very short tone over a breath of noise.
  Random rng(11);
  auto m = mono(frames(0.06));
  add_tone(m, 0.0, 1900, 1750, 0.01, 0.006, 0.6);
  add_tone(m, 0.0, 950, 900, 0.01, 0.009, 0.3);
  add_noise(m, rng, 0.0, 3000, 1.5, 0.003, 0.5);
  return finish(m, 6000);
}

Audio erase_tick() {
  // A rubber rubbing out a letter: a quick falling swish with a soft tick.
  Random rng(12);
  auto m = mono(frames(0.09));
  add_swish(m, rng, 0.0, 0.08, 3200, 1400, 0.9);
  add_tone(m, 0.0, 1300, 1100, 0.01, 0.006, 0.25);
  return finish(m, 6500);
}

Audio clear_sweep() {
  // A short breath that falls away: the whole entry wiped clean.
  Random rng(13);
  auto m = mono(frames(0.32));
  add_swish(m, rng, 0.0, 0.3, 4200, 700, 1.0);
  return finish(m, 7000);
}

Audio command_click() {
  // A firm click with a little body: a soft thump under a crisp contact.
  Random rng(14);
  auto m = mono(frames(0.09));
  add_tone(m, 0.0, 260, 160, 0.01, 0.022, 0.9, 0.001);
  add_noise(m, rng, 0.0, 2400, 2.0, 0.004, 0.9);
  add_tone(m, 0.0, 1250, 1200, 0.02, 0.01, 0.25);
  return finish(m, 7000);
}

Audio error_bonk() {
  // A gentle low "bonk": a soft round tone that drops a little and fades.
  auto m = mono(frames(0.35));
  add_tone(m, 0.0, 200, 140, 0.04, 0.09, 0.8, 0.004);
  add_tone(m, 0.0, 400, 280, 0.04, 0.05, 0.22, 0.004);
  add_tone(m, 0.0, 600, 420, 0.03, 0.03, 0.08, 0.004);
  return finish(m, 3000);
}

Audio cash_register() {
  // "Cha": the drawer's clatter; "ching": two bright bell strikes with the
  // uneven overtones of a small bell; then a few settling coins.
  Random rng(15);
  auto m = mono(frames(1.2));
  add_noise(m, rng, 0.0, 2600, 1.0, 0.025, 0.9);
  add_noise(m, rng, 0.035, 1800, 1.2, 0.02, 0.6);
  add_tone(m, 0.0, 180, 120, 0.02, 0.03, 0.35);
  for (double at : {0.07, 0.16}) {
    const double base = at < 0.1 ? 2093.0 : 2349.0;
    const double gain = at < 0.1 ? 0.5 : 0.42;
    struct Partial {
      double ratio, level, decay;
    };
    for (const Partial p : {Partial{1.0, 1.0, 0.45}, Partial{2.32, 0.45, 0.25}, Partial{4.25, 0.2, 0.12}, Partial{0.5, 0.2, 0.35}})
      add_tone(m, at, base * p.ratio, base * p.ratio, 1.0, p.decay, gain * p.level, 0.001);
  }
  for (double at : {0.3, 0.37, 0.42, 0.5}) add_noise(m, rng, at, 5200, 4.0, 0.006, 0.25 * rng.between(0.6, 1.0));
  return finish(m, 9000);
}

Audio distant_thunder() {
  // A sharp crackle far off, then a low rumble that rolls and dies away.
  Random rng(16);
  const std::size_t n = frames(2.85);
  auto m = mono(n);
  // Crackle: sparse snaps, thinning out over half a second.
  Biquad crackle_band = Biquad::band_pass(1800, 0.8);
  for (std::size_t i = 0; i < frames(0.6); ++i) {
    const double t = time_of(i);
    const double density = 0.004 * std::exp(-t / 0.18);
    const double snap = rng.chance(density) ? rng.between(-1.0, 1.0) : 0.0;
    m[i] += float(1.6 * crackle_band.run(snap * 8.0));
  }
  // Rumble: brown noise, low-passed, with a slow rolling swell.
  Biquad low = Biquad::low_pass(120, 0.8), low2 = Biquad::low_pass(160, 0.7);
  double brown = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = time_of(i);
    brown = 0.995 * brown + 0.05 * rng.between(-1.0, 1.0);
    const double roll = 0.75 + 0.25 * std::sin(two_pi * 1.3 * t + 0.6) * std::sin(two_pi * 0.55 * t);
    const double env = std::min(1.0, t / 0.35) * std::exp(-std::max(0.0, t - 0.35) / 0.8);
    m[i] += float(3.0 * env * roll * low2.run(low.run(brown)));
  }
  Audio a = from_mono(m);
  filter(a, Biquad::high_pass(30.0));
  fade(a, 0.001, 0.6);
  return a;
}

Audio typewriter_key(int variant) {
  // Each key of an old typewriter: the type bar striking (a bright, very
  // short knock) and the carriage frame answering lower. The four keys
  // differ a little in the knock's pitch, its ring and the frame's thud.
  static const double knock_hz[] = {2600, 2900, 2400, 3100};
  static const double ring[] = {0.012, 0.010, 0.014, 0.011};
  static const double thud_hz[] = {210, 240, 190, 225};
  static const double pan[] = {-0.15, 0.05, -0.05, 0.15};
  Random rng(20 + std::uint64_t(variant));
  auto m = mono(frames(0.09));
  add_noise(m, rng, 0.0, 5000, 1.0, 0.0015, 0.8);
  add_noise(m, rng, 0.001, knock_hz[variant], 6.0, ring[variant], 1.4);
  add_tone(m, 0.004, thud_hz[variant], thud_hz[variant] * 0.8, 0.01, 0.02, 0.45);
  add_noise(m, rng, 0.03, 1500, 3.0, 0.008, 0.25);  // the key rising back
  return finish(m, 8000, pan[variant]);
}

}  // namespace zw::sound
