// SPDX-License-Identifier: MIT
#pragma once
// Turning blank poster boards into posters put out around the neighborhood.
#include <cstdint>

#include "business/stand.h"

namespace zw {

enum class PosterRefusal { none, no_boards, invalid_amount };

struct PostersMade {
  PosterRefusal refusal = PosterRefusal::none;
  int made = 0;
};

// The range of extra customers the posters out may bring: posters to 3 * posters.
struct PosterReach {
  int fewest = 0;
  int most = 0;
};
PosterReach poster_reach(int posters);

// Whether any board could be made into a poster, asked before the amount.
PosterRefusal judge_poster_boards(const Stand& stand);

// From one to every blank board, and no more than the count of posters can
// hold. A refused amount leaves the stock as it was.
PostersMade make_posters(Stand& stand, std::int64_t made);

}  // namespace zw
