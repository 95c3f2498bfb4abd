// SPDX-License-Identifier: MIT
#pragma once
#include "business/goal_rules.h"
#include "output/session.h"

namespace zw {

// The transition of a decided game: the day change stops where the goal test
// decided it, and the main loop, which owns the records, takes over.
struct GameDecided {
  Outcome outcome;
};

// The outcome and the summary of the game, as the player hears them.
void announce_outcome(Session& session, const Stand& stand, Outcome outcome);

}  // namespace zw
