// SPDX-License-Identifier: MIT
#pragma once
// Where the business takes its chances from. The game hands in the platform's
// random numbers; a test hands in numbers of its own. Each action draws in a
// fixed order, so the same numbers always play the same day.
#include <cstddef>

namespace zw {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int between(int a, int b) = 0;  // uniform, both ends included
};

// A uniform choice from a non-empty table.
template <class Table>
auto& choose(RandomSource& r, Table& items) {
  return items[static_cast<std::size_t>(r.between(0, static_cast<int>(items.size()) - 1))];
}

}  // namespace zw
