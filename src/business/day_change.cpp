// SPDX-License-Identifier: MIT
#include "business/day_change.h"

#include <algorithm>
#include <iterator>

#include "business/day_rules.h"
#include "business/tablet_draws.h"

namespace zw {

// Runs the day change on the records without speaking and returns what happened. end_the_day
// clears debts and hands over to change_day, which draws, delivers and closes the books before the
// goal test, so the finished day's profit counts in it. A decided game leaves finish_day_change to
// the caller.
std::vector<Order> receive_due_orders(Game& game) {
  std::vector<Order>& orders = game.tablet.orders;
  // The list is cut once: taking orders off its front one by one would move
  // the rest each time.
  const auto due_end = std::find_if(orders.begin(), orders.end(),
                                    [&](const Order& o) { return o.arrival_day > game.stand.day; });
  std::vector<Order> delivered(std::make_move_iterator(orders.begin()), std::make_move_iterator(due_end));
  orders.erase(orders.begin(), due_end);
  for (const Order& order : delivered) stock_for(game.stand, order.item) += order.quantity;
  return delivered;
}

int finish_day_change(Game& game, RandomSource& random) {
  Stand& stand = game.stand;
  if (!weather_damages_posters(stand.posters, random.between(1, 99))) return 0;
  // More than one poster is out here, so the range is never empty. With 10 posters the draw is 1
  // to 9, and 1 to 4 are lost.
  const int lost = posters_lost(random.between(1, stand.posters - 1));
  stand.posters -= lost;
  return lost;
}

DayChange change_day(Game& game, RandomSource& random) {
  DayChange change;
  turn_the_week(game);
  draw_local_event(game.tablet, random);
  draw_weather(game.tablet, random);
  // Deliveries are judged against the new day.
  change.delivered = receive_due_orders(game);
  drop_coupon(game.tablet);
  draw_coupon(game.tablet, random);
  close_the_books(game.stand);
  change.outcome = judge_goal(game.stand);
  if (change.outcome != Outcome::goes_on) return change;
  change.posters_lost = finish_day_change(game, random);
  return change;
}

// Debts go first: lemons at -3 become 0, so 24 delivered leave 24, not 21.
DayChange end_the_day(Game& game, RandomSource& random) {
  clear_debts(game.stand);
  return change_day(game, random);
}

}  // namespace zw
