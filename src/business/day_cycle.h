#pragma once
#include "state/game.h"

namespace zw {

// Ends the current day; control then goes to the main menu, never back.
[[noreturn]] void end_day(Game& game);
// The day change: the week turns, the day's draws, the deliveries due, the
// day's figures into the totals, the goal test and the poster damage.
void change_day(Game& game);
// The orders whose day has come reach the stock, each one heard.
void do_delivery(Game& game);
// Returns at once while the game goes on; a decided game is summed up, fresh
// records are made in place, the credits play and the start menu is shown,
// and it returns once the start menu hands back.
void check_goal(Game& game);

}  // namespace zw
