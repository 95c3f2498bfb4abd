// SPDX-License-Identifier: MIT
#pragma once
// A stereo sound held as floating-point samples (-1..1) at 44.1 kHz.
#include <cstddef>
#include <vector>

namespace zw::sound {

inline constexpr int sample_rate = 44100;

struct Audio {
  std::vector<float> left, right;

  Audio() = default;
  explicit Audio(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t frames() const { return left.size(); }
  double seconds() const { return double(frames()) / sample_rate; }
  void resize(std::size_t n) {
    left.resize(n, 0.0f);
    right.resize(n, 0.0f);
  }
};

}  // namespace zw::sound
