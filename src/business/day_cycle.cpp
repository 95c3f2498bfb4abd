#include "business/day_cycle.h"

#include <algorithm>
#include <string>

#include "business/game_end.h"
#include "business/money.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "input/transitions.h"
#include "business/tablet_draws.h"

namespace zw {

namespace {

// The stock an item word feeds; sugar is counted in bags.
int& stock_for(Stand& p, const std::string& item) {
  if (item == "lemons") return p.lemons;
  if (item == "sugar") return p.sugar;
  if (item == "cups") return p.cups;
  return p.boards;  // "poster board"
}

}  // namespace

void poster_damage(Stand& p) {
  const int roll = io().random.between(1, 99);
  if (roll < 75 || p.posters <= 1) return;
  const int r = io().random.between(1, p.posters - 1);
  const int lost = r / 3 + 1;
  p.posters -= lost;
  story_loop(std::to_string(lost) + (lost == 1 ? " of your advertisement posters was lost to weather damage."
                                                : " of your advertisement posters were lost to weather damage."));
}

void end_day(Game& game) {
  Stand& p = game.stand;
  // No stock is carried below zero into a new day.
  for (int* stock : {&p.lemons, &p.sugar, &p.cups, &p.boards}) *stock = std::max(*stock, 0);
  story_loop(std::string("The day comes to a close and a new day begins."));
  change_day(game);
  music_picker();
  throw GoToMainMenu{};
}

void change_day(Game& game) {
  Stand& p = game.stand;
  Tablet& t = game.tablet;
  std::rotate(t.day_list.begin(), t.day_list.begin() + 1, t.day_list.end());
  p.day += 1;
  draw_local_event(t);
  change_weather(t);
  // Deliveries are judged against the new day.
  do_delivery(game);
  drop_coupon(t);
  draw_coupon(t);
  p.profits.overall = to_the_cent(p.profits.overall + p.profits.today);
  p.profits.today = 0.0;
  p.glasses_sold.overall += p.glasses_sold.today;
  p.glasses_sold.today = 0;
  check_goal(p);
  poster_damage(p);
}

void do_delivery(Game& game) {
  Stand& p = game.stand;
  std::vector<Order>& orders = game.tablet.orders;
  while (!orders.empty() && orders.front().arrival_day <= p.day) {
    const Order order = orders.front();
    stock_for(p, order.item) += order.quantity;
    story_loop("Your order of " + std::to_string(order.quantity) + " " + order.item + " has arrived.");
    orders.erase(orders.begin());
  }
}

}  // namespace zw
