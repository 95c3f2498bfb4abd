// SPDX-License-Identifier: MIT
#pragma once
#include "state/stand.h"

namespace zw {

enum class Outcome { goes_on, won, lost };

// The goal test on the player's cash, overall profit and day.
Outcome judge_goal(const Stand& p);

// The transition of a decided game: the day change stops where the goal test
// decided it, and the main loop, which owns the records, takes over.
struct GameDecided {
  Outcome outcome;
};

// Returns at once while the game goes on; throws GameDecided otherwise.
void check_goal(const Stand& p);

// The outcome and the summary of the game, as the player hears them.
void announce_outcome(const Stand& p, Outcome outcome);

}  // namespace zw
