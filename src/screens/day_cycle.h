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
// The rest of a day change that decided the game, once the next game is set
// up: wind and rain may tear down some of the posters, but never the last one.
void finish_day_change(Session& session, Game& game);

}  // namespace zw
