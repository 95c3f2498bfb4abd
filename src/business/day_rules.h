// SPDX-License-Identifier: MIT
#pragma once
// The rules of the day change. They decide and change the records without
// speaking; the day change says what they did.
#include <string>

#include "business/game.h"

namespace zw {

// No stock is carried below zero into a new day.
void clear_debts(Stand& stand);
// Today's glasses and profit go into the totals (to the cent) and today
// starts from nothing.
void close_the_books(Stand& stand);
// The week turns by one day and the day count goes up.
void turn_the_week(Game& game);

// The stock an item word feeds; sugar is counted in bags.
int& stock_for(Stand& stand, const std::string& item);

// Wind and rain may tear down posters on a roll (1 to 99) of 75 or more, but
// never the last one; then r (1 to posters - 1) of them decides how many.
bool weather_damages_posters(int posters, int roll);
int posters_lost(int r);

}  // namespace zw
