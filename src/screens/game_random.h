// SPDX-License-Identifier: MIT
#pragma once
// The business's random source fed by the platform's random numbers.
#include "business/random_source.h"
#include "platform/platform.h"

namespace zw {

class GameRandom final : public RandomSource {
 public:
  explicit GameRandom(Random& numbers) : numbers_(numbers) {}
  int between(int a, int b) override { return numbers_.between(a, b); }

 private:
  Random& numbers_;
};

}  // namespace zw
