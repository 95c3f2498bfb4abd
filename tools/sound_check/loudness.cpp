// SPDX-License-Identifier: MIT
#include "sound_check/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zw::sound {

namespace {

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

Meter open_meter(int mode) {
  Meter m(ebur128_init(2, sample_rate, mode), [](ebur128_state* s) { ebur128_destroy(&s); });
  if (!m) throw std::runtime_error("libebur128 cannot start a meter");
  return m;
}

// Interleaves and feeds frames [from, to) in blocks, calling `after` with the
// meter after each block.
template <class After>
void feed(ebur128_state* st, const Audio& a, std::size_t from, std::size_t to, After after) {
  constexpr std::size_t block = sample_rate / 10;  // 100 ms, the momentary meter's step
  std::vector<float> frames(2 * block);
  for (std::size_t at = from; at < to; at += block) {
    const std::size_t n = std::min(block, to - at);
    for (std::size_t i = 0; i < n; ++i) {
      frames[2 * i] = a.left[at + i];
      frames[2 * i + 1] = a.right[at + i];
    }
    if (ebur128_add_frames_float(st, frames.data(), n) != EBUR128_SUCCESS)
      throw std::runtime_error("libebur128 refused a block of samples");
    after(st);
  }
}

constexpr unsigned long short_term_window_ms = 3000;

double finite_or_silence(double lufs) { return std::isfinite(lufs) ? lufs : silence_lufs; }

}  // namespace

Loudness measure_loudness(const Audio& a) {
  Loudness l;
  if (a.frames() == 0) return l;
  Meter m = open_meter(EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK);
  feed(m.get(), a, 0, a.frames(), [&](ebur128_state* st) {
    double momentary = -HUGE_VAL;
    if (ebur128_loudness_momentary(st, &momentary) == EBUR128_SUCCESS)
      l.loudest_400ms = std::max(l.loudest_400ms, finite_or_silence(momentary));
  });
  double value = -HUGE_VAL;
  if (ebur128_loudness_global(m.get(), &value) == EBUR128_SUCCESS) l.integrated = finite_or_silence(value);
  if (ebur128_loudness_range(m.get(), &value) == EBUR128_SUCCESS && std::isfinite(value)) l.range = value;
  double peak = 0.0;
  for (unsigned channel = 0; channel < 2; ++channel) {
    double p = 0.0;
    if (ebur128_true_peak(m.get(), channel, &p) == EBUR128_SUCCESS) peak = std::max(peak, p);
  }
  l.true_peak = peak > 0.0 ? 20.0 * std::log10(peak) : silence_lufs;
  return l;
}

double span_loudness(const Audio& a, std::size_t from, std::size_t to) {
  to = std::min(to, a.frames());
  if (from >= to) return silence_lufs;
  const auto ms = static_cast<unsigned long>(std::ceil(double(to - from) * 1000.0 / sample_rate));
  // A short-term meter already keeps the last 3 s. Widening the window costs
  // seconds and hundreds of megabytes in Debian's libebur128 1.2.6, which
  // sizes the buffer a thousand times too large, so only longer spans do.
  Meter m = open_meter(EBUR128_MODE_S);
  if (ms > short_term_window_ms) {
    const int set = ebur128_set_max_window(m.get(), ms);
    if (set != EBUR128_SUCCESS && set != EBUR128_ERROR_NO_CHANGE)
      throw std::runtime_error("libebur128 cannot measure a window of that length");
  }
  feed(m.get(), a, from, to, [](ebur128_state*) {});
  double value = -HUGE_VAL;
  ebur128_loudness_window(m.get(), ms, &value);
  return finite_or_silence(value);
}

}  // namespace zw::sound
