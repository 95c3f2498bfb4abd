// SPDX-License-Identifier: MIT
// Draws from the system-seeded source land on every whole number of the range,
// both ends included, and never outside it.
#include <gtest/gtest.h>

#include <map>

#include "platform/real/backends.h"

namespace zw::real {
namespace {

TEST(RandomTest, EveryValueOfTheRangeBothEndsIncludedAndNoOther) {
  struct Case {
    int a, b;
  };
  auto random = make_random();
  for (auto [a, b] : {Case{1, 99}, Case{2, 100}, Case{0, 3}, Case{5, 5}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 200 * (b - a + 1); ++i) ++seen[random->between(a, b)];
    EXPECT_EQ(seen.begin()->first, a);
    EXPECT_EQ(seen.rbegin()->first, b);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(b - a + 1)) << a << ".." << b;
  }
}

}  // namespace
}  // namespace zw::real
