// SPDX-License-Identifier: MIT
#pragma once
// The change of day as one action: the week turns, the tablet draws the new
// day, due orders arrive, the books close, the goal is tested and the weather
// may tear down posters. It says what happened; the day change screen speaks it.
#include <vector>

#include "business/game.h"
#include "business/goal_rules.h"
#include "business/random_source.h"

namespace zw {

struct DayChange {
  std::vector<Order> delivered;  // in the order they arrived
  Outcome outcome = Outcome::goes_on;
  int posters_lost = 0;  // none when the goal test decided the game
};

// The pending orders whose day has come (or passed), from the front of the
// list up to the first still on its way: taken off the list, in list order,
// each quantity into its own stock.
std::vector<Order> receive_due_orders(Game& game);

// The draws keep this order: the local event, the weather and its rain, the
// coupon, then the goal test. A decided game stops the day change there.
DayChange change_day(Game& game, RandomSource& random);

// What follows the goal test: the weather's toll on the posters out (often
// none). A day change that goes on does it at once; one that decided the game
// does it once the start menu has set up the next game, on those records.
int finish_day_change(Game& game, RandomSource& random);

// The end of a day the player closes: no stock is carried below zero, then
// the day changes.
DayChange end_the_day(Game& game, RandomSource& random);

}  // namespace zw
