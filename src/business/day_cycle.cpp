#include "business/day_cycle.h"

#include <algorithm>
#include <string>

#include "business/game_end.h"
#include "business/money.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "shell/navigation.h"
#include "state/records.h"

namespace zw {

namespace {

// The stock an item word feeds; sugar is counted in bags.
int& stock_for(stand& p, const std::string& item) {
  if (item == "lemons") return p.lemons;
  if (item == "sugar") return p.sugar;
  if (item == "cups") return p.cups;
  return p.boards;  // "poster board"
}

// Wind and rain tear down some of the posters, but never the last one.
void poster_damage(stand& p) {
  const int roll = io().random.between(1, 99);
  if (roll < 75 || p.posters <= 1) return;
  const int r = io().random.between(1, p.posters - 1);
  const int lost = r / 3 + 1;
  p.posters -= lost;
  story_loop(std::to_string(lost) + (lost == 1 ? " of your advertisement posters was lost to weather damage."
                                                : " of your advertisement posters were lost to weather damage."));
}

}  // namespace

void end_day() {
  stand& p = player();
  // No stock is carried below zero into a new day.
  for (int* stock : {&p.lemons, &p.sugar, &p.cups, &p.boards}) *stock = std::max(*stock, 0);
  story_loop(std::string("The day comes to a close and a new day begins."));
  tablet().change_day(p);  // a decided game leaves p and the old tablet behind
  music_picker();
  throw GoToMainMenu{};
}

void comp::change_day(stand& p) {
  std::rotate(day_list.begin(), day_list.begin() + 1, day_list.end());
  // The calendar stops at its last day rather than run past what a day number holds.
  if (p.day < last_day) p.day += 1;
  events(Selector::set);
  change_weather();
  // Deliveries are judged against the shared player's day.
  do_delivery();
  do_sale(Selector::clear);
  do_sale(Selector::set);
  p.profits.overall = to_the_cent(p.profits.overall + p.profits.today);
  p.profits.today = 0.0;
  p.glasses_sold.overall += p.glasses_sold.today;
  p.glasses_sold.today = 0;
  // A decided game replaces both records, this tablet and p among them: from
  // then on only the new records may be touched.
  const bool decided = decide_game(p);
  poster_damage(decided ? player() : p);
}

void comp::do_delivery() {
  stand& p = player();
  while (!orders.empty() && orders.front().arrival_day <= p.day) {
    const Order order = orders.front();
    stock_for(p, order.item) += order.quantity;
    story_loop("Your order of " + std::to_string(order.quantity) + " " + order.item + " has arrived.");
    orders.erase(orders.begin());
  }
}

void check_goal(stand& p) { decide_game(p); }

}  // namespace zw
