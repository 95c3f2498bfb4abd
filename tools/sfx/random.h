// SPDX-License-Identifier: MIT
#pragma once
// A small seeded random source with its own arithmetic, so every build of the
// archive draws exactly the same numbers on every machine.
#include <cstdint>

namespace zw::sound {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double between(double a, double b) { return a + (b - a) * uniform(); }
  int range(int a, int b) { return a + int(next() % std::uint64_t(b - a + 1)); }  // both ends included
  bool chance(double p) { return uniform() < p; }

 private:
  std::uint64_t state_;
};

}  // namespace zw::sound
