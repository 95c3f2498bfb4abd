// SPDX-License-Identifier: MIT
// Whole numbers drawn uniformly, both ends included, from a generator seeded
// by the system once per game.
#include <random>

#include "platform/real/backends.h"

namespace zw::real {

namespace {

class SystemRandom final : public Random {
 public:
  SystemRandom() : engine_(std::random_device{}()) {}
  int between(int a, int b) override { return std::uniform_int_distribution<int>(a, b)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace

std::unique_ptr<Random> make_random() { return std::make_unique<SystemRandom>(); }

}  // namespace zw::real
