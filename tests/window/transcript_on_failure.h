// SPDX-License-Identifier: MIT
#pragma once
// Shows what the game said, and its standard error, when a check of the test
// has failed: made beside the game, it prints as the test ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "window/game_process.h"

namespace zw::test {

class TranscriptOnFailure {
 public:
  explicit TranscriptOnFailure(const GameProcess& game) : game_(game) {}
  ~TranscriptOnFailure() {
    if (!::testing::Test::HasFailure()) return;
    std::string all;
    for (const auto& line : game_.transcript()) all += "  | " + line + "\n";
    std::printf("The game's transcript:\n%s\nIts standard error:\n%s", all.c_str(), game_.standard_error().c_str());
  }
  TranscriptOnFailure(const TranscriptOnFailure&) = delete;
  TranscriptOnFailure& operator=(const TranscriptOnFailure&) = delete;

 private:
  const GameProcess& game_;
};

}  // namespace zw::test
