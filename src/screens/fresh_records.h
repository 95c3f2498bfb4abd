// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// Fresh records in place of the game's, as at start-up and at a game's end:
// the tablet's draws first (the coupon, then the weather), then the stand;
// the player's settings start again from the settings file's values when
// there is one, else from the first ones.
void make_fresh_records(Session& session, Game& game);

}  // namespace zw
