// SPDX-License-Identifier: MIT
#pragma once
// A random source that gives the numbers a test queued, in order, and notes
// each range it was asked for. A number outside its range, or none left,
// fails the test at once: the draws' order is part of what is tested.
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "business/random_source.h"

namespace zw::test {

class QueuedRandom final : public RandomSource {
 public:
  QueuedRandom() = default;
  explicit QueuedRandom(std::vector<int> values) { queue(std::move(values)); }

  void queue(const std::vector<int>& values) { queued_.insert(queued_.end(), values.begin(), values.end()); }

  int between(int a, int b) override {
    if (queued_.empty())
      throw std::logic_error("no number queued for " + std::to_string(a) + ".." + std::to_string(b));
    const int v = queued_.front();
    queued_.pop_front();
    if (v < a || v > b)
      throw std::logic_error("queued number " + std::to_string(v) + " is outside " + std::to_string(a) + ".." +
                             std::to_string(b));
    asked.push_back(std::to_string(a) + ".." + std::to_string(b));
    return v;
  }

  std::size_t left() const { return queued_.size(); }
  std::vector<std::string> asked;  // the ranges, in order

 private:
  std::deque<int> queued_;
};

}  // namespace zw::test
