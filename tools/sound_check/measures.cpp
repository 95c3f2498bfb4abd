// SPDX-License-Identifier: MIT
#include "sound_check/measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw::sound {

// The cut-off of 1e-10 is itself -200 dB, so the curve meets its floor without a step and zero
// never reaches the logarithm.
double to_db(double amplitude) { return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0; }

double peak_db(const Audio& a) {
  float peak = 0.0f;
  for (std::size_t i = 0; i < a.frames(); ++i) peak = std::max({peak, std::fabs(a.left[i]), std::fabs(a.right[i])});
  return to_db(peak);
}

// Works in two passes: the first collects one mean power per 10 ms block, the second averages the
// blocks that pass a gate set from the loudest. A tail shorter than a block is dropped, so a sound
// under 10 ms reads -200.
double loudness_db(const Audio& a) {
  const std::size_t block = sample_rate / 100;
  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= a.frames(); start += block) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + block; ++i) sum += 0.5 * (double(a.left[i]) * a.left[i] + double(a.right[i]) * a.right[i]);
    powers.push_back(sum / block);
  }
  if (powers.empty()) return -200.0;
  const double loudest = *std::max_element(powers.begin(), powers.end());
  const double gate = loudest * 0.01;  // 20 dB below the loudest block
  double sum = 0.0;
  int count = 0;
  for (double p : powers) {
    // Equality has to pass: in a silent sound the gate and the powers are all 0, and the 1e-20
    // floor below then turns the mean into -200 dB.
    if (p >= gate) {
      sum += p;
      ++count;
    }
  }
  return count ? 10.0 * std::log10(std::max(sum / count, 1e-20)) : -200.0;
}

LoopSeam loop_seam(const Audio& a) {
  const std::size_t n = a.frames();
  if (n < 2) return {0.0, 0.0};
  std::vector<float> steps;
  steps.reserve(2 * n);
  for (std::size_t i = 1; i < n; ++i) {
    steps.push_back(std::fabs(a.left[i] - a.left[i - 1]));
    steps.push_back(std::fabs(a.right[i] - a.right[i - 1]));
  }
  // n frames give 2(n - 1) steps: 101 frames give 200, and index 198 is the second largest. Only
  // this element needs its sorted place, so a full sort is not needed.
  auto nth = steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), nth, steps.end());
  const double jump = std::max(std::fabs(a.left[0] - a.left[n - 1]), std::fabs(a.right[0] - a.right[n - 1]));
  return {jump, *nth};
}

namespace {

// In-place radix-2 transform; real and imaginary parts kept apart (complex
// multiplication through std::complex is slow without fast-math).
struct Twiddles {
  std::vector<double> cos, sin;
  explicit Twiddles(std::size_t n) : cos(n / 2), sin(n / 2) {
    for (std::size_t k = 0; k < n / 2; ++k) {
      cos[k] = std::cos(2.0 * std::numbers::pi * double(k) / double(n));
      // The minus sign makes this the forward transform.
      sin[k] = -std::sin(2.0 * std::numbers::pi * double(k) / double(n));
    }
  }
};

// Needs re and im of one length, a power of two, and twiddles built for that length. The first
// loop puts the samples in bit-reversed order, j being the mirror of i: for n = 8, index 1 swaps
// with 4, and i < j keeps 4 from swapping back.
void fft(std::vector<double>& re, std::vector<double>& im, const Twiddles& w) {
  const std::size_t n = re.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::size_t stride = n / len;
    for (std::size_t i = 0; i < n; i += len)
      for (std::size_t k = 0; k < len / 2; ++k) {
        const double wr = w.cos[k * stride], wi = w.sin[k * stride];
        const std::size_t a = i + k, b = i + k + len / 2;
        const double vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
        re[b] = re[a] - vr;
        im[b] = im[a] - vi;
        re[a] += vr;
        im[a] += vi;
      }
  }
}

template <std::size_t N>
void normalise(std::array<double, N>& v) {
  double norm = 0.0;
  for (double x : v) norm += x * x;
  norm = std::sqrt(norm);
  if (norm > 0.0) for (double& x : v) x /= norm;
}

// Holds for unit-length input only: equal shapes give 0, unrelated ones 1, opposite ones 2.
template <std::size_t N>
double cosine_gap(const std::array<double, N>& a, const std::array<double, N>& b) {
  double dot = 0.0;
  for (std::size_t i = 0; i < N; ++i) dot += a[i] * b[i];
  return 1.0 - dot;
}

}  // namespace

Fingerprint fingerprint(const Audio& a, int part, int parts) {
  constexpr std::size_t window = 8192;
  std::vector<double> spectrum(window / 2, 0.0), hann(window), re(window), im(window);
  const Twiddles twiddles(window);
  for (std::size_t i = 0; i < window; ++i) hann[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / window);
  // Part 0 of 2 takes windows 0, 2, 4 and part 1 takes 1, 3, 5. parts must be at least 1, or start
  // would not advance.
  for (std::size_t start = window * std::size_t(part); start + window <= a.frames(); start += window * std::size_t(parts)) {
    for (std::size_t i = 0; i < window; ++i) {
      re[i] = hann[i] * 0.5 * (a.left[start + i] + a.right[start + i]);
      im[i] = 0.0;
    }
    fft(re, im, twiddles);
    for (std::size_t k = 1; k < window / 2; ++k) spectrum[k] += re[k] * re[k] + im[k] * im[k];
  }
  Fingerprint f;
  const double bin_hz = double(sample_rate) / window;
  for (std::size_t k = 1; k < window / 2; ++k) {
    const double hz = double(k) * bin_hz;
    if (hz >= 60.0 && hz <= 4000.0) {
      // 440 Hz gives 69, class 9. The 60 Hz limit keeps pitch at 35 or above, so the remainder is
      // a valid index.
      const int pitch = int(std::lround(12.0 * std::log2(hz / 440.0))) + 69;
      f.chroma[std::size_t(pitch % 12)] += spectrum[k];
    }
    // 50 Hz gives 0, 100 Hz gives 3, and 12800 Hz would give 24, just past the array.
    const double band = 3.0 * std::log2(hz / 50.0);
    if (band >= 0.0 && band < 24.0) f.bands[std::size_t(band)] += spectrum[k];
  }
  double mean = 0.0;
  for (double& b : f.bands) {
    b = 10.0 * std::log10(b + 1e-9);
    mean += b / 24.0;
  }
  // A gain adds the same decibels to each band, so taking out the mean drops the level and leaves
  // the shape.
  for (double& b : f.bands) b -= mean;
  normalise(f.chroma);
  normalise(f.bands);
  return f;
}

double fingerprint_distance(const Fingerprint& a, const Fingerprint& b) {
  return 0.5 * (cosine_gap(a.chroma, b.chroma) + cosine_gap(a.bands, b.bands));
}

}  // namespace zw::sound
