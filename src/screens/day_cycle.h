// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "business/game.h"
#include "output/session.h"

namespace zw {

// Ends the current day; control then goes to the main menu (or, for a
// decided game, to the main loop's ending of it), never back.
[[noreturn]] void end_day(Session& session, Game& game);
// Each order that arrived, heard in turn.
void announce_deliveries(Session& session, const std::vector<Order>& delivered);
// Wind and rain tear down some of the posters, but never the last one.
void poster_damage(Session& session, Stand& stand);

}  // namespace zw
