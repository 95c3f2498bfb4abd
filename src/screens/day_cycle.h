// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "business/game.h"
#include "output/session.h"

namespace zw {

// Ends the current day; control then goes to the main menu (or, for a
// decided game, to the main loop's ending of it), never back.
[[noreturn]] void end_day(Session& session, Game& game);
// The day change: the week turns, the day's draws, the deliveries due, the
// day's figures into the totals, the goal test and the poster damage. A
// decided game leaves it after the goal test (GameDecided).
void change_day(Session& session, Game& game);
// The orders whose day has come reach the stock, each one heard.
void deliver_due_orders(Session& session, Game& game);
// Each order that arrived, heard in turn.
void announce_deliveries(Session& session, const std::vector<Order>& delivered);
// The rest of a day change that decided the game, once the next game is set
// up: wind and rain may tear down some of the posters, but never the last one.
void finish_day_change(Session& session, Game& game);

}  // namespace zw
