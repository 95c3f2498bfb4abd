// SPDX-License-Identifier: MIT
// The safety limiter on the mixer's output: it must leave every sum up to
// -1 dBFS exactly as the mixer made it, and bend louder sums below full scale
// without a jump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/real/sdl_audio.h"

namespace zw::real {
namespace {

TEST(OutputLimiter, LeavesEverySumUpToMinusOneDecibelUnchanged) {
  const auto threshold = static_cast<std::int32_t>(std::floor(std::pow(10.0, -1.0 / 20.0) * 32768.0));
  for (std::int32_t sum = -threshold; sum <= threshold; ++sum) ASSERT_EQ(limit_sum(sum), sum);
  for (float x : {0.0f, 0.25f, -0.5f, 0.8f, -0.891f}) EXPECT_EQ(limit_sample(x), x);
}

TEST(OutputLimiter, BendsLouderSumsSmoothlyBelowFullScale) {
  // From the threshold to twice full scale, both signs: never beyond 16 bits,
  // never falling as the sum rises, and no step larger than the sum's own.
  for (int sign : {1, -1}) {
    std::int32_t before = limit_sum(sign * 29000);
    for (std::int32_t magnitude = 29001; magnitude <= 65536; ++magnitude) {
      const std::int32_t now = limit_sum(sign * magnitude);
      ASSERT_LE(std::abs(now), 32767) << sign * magnitude;
      ASSERT_GE(sign * (now - before), 0) << sign * magnitude;
      ASSERT_LE(std::abs(now - before), 1) << sign * magnitude;
      before = now;
    }
  }
  EXPECT_LE(limit_sample(4.0f), 1.0f);
  EXPECT_EQ(limit_sample(-1.5f), -limit_sample(1.5f));
  // A sum 1 dB over full scale comes out under it, still above the threshold.
  EXPECT_GT(limit_sample(1.122f), limiter_threshold);
}

}  // namespace
}  // namespace zw::real
