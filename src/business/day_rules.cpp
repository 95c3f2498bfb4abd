// SPDX-License-Identifier: MIT
#include "business/day_rules.h"

#include <algorithm>

#include "business/money.h"

namespace zw {

void clear_debts(Stand& stand) {
  for (int* stock : {&stand.lemons, &stand.sugar_bags, &stand.cups, &stand.boards}) *stock = std::max(*stock, 0);
}

void close_the_books(Stand& stand) {
  stand.profits.overall = held(stand.profits.overall + stand.profits.today);
  stand.profits.today = 0_cents;
  stand.glasses_sold.overall += stand.glasses_sold.today;
  stand.glasses_sold.today = 0;
}

void turn_the_week(Game& game) {
  auto& days = game.tablet.day_list;
  std::rotate(days.begin(), days.begin() + 1, days.end());
  // The calendar stops at its last day rather than run past what a day number holds.
  if (game.stand.day < last_day) game.stand.day += 1;
}

int& stock_for(Stand& stand, const std::string& item) {
  if (item == "lemons") return stand.lemons;
  if (item == "sugar") return stand.sugar_bags;
  if (item == "cups") return stand.cups;
  return stand.boards;  // "poster board"
}

bool weather_damages_posters(int posters, int roll) { return roll >= 75 && posters > 1; }

int posters_lost(int r) { return r / 3 + 1; }

}  // namespace zw
