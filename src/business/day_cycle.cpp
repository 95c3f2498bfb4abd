// SPDX-License-Identifier: MIT
#include "business/day_cycle.h"

#include <string>

#include "business/day_rules.h"
#include "business/game_end.h"
#include "business/tablet_draws.h"
#include "input/transitions.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"

namespace zw {

// Speaks the change of day as it happens: end_day clears debts, runs change_day, then leaves by
// throwing to the main menu, so its caller's later lines do not run. Deliveries and poster losses
// are announced along the way.
void poster_damage(Stand& p) {
  if (!weather_damages_posters(p.posters, io().random.between(1, 99))) return;
  const int lost = posters_lost(io().random.between(1, p.posters - 1));
  p.posters -= lost;
  speak_lines(std::to_string(lost) + (lost == 1 ? " of your advertisement posters was lost to weather damage."
                                                : " of your advertisement posters were lost to weather damage."));
}

void end_day(Game& game) {
  clear_debts(game.stand);
  speak_lines(std::string("The day comes to a close and a new day begins."));
  change_day(game);
  play_random_track();
  throw GoToMainMenu{};
}

void change_day(Game& game) {
  Stand& p = game.stand;
  Tablet& t = game.tablet;
  turn_the_week(game);
  draw_local_event(t);
  draw_weather(t);
  // Deliveries are judged against the new day.
  deliver_due_orders(game);
  drop_coupon(t);
  draw_coupon(t);
  close_the_books(p);
  // Tested once today's profit is in the total. A decided game throws GameDecided from here, so
  // neither the poster damage nor end_day's music and return to the menu happens.
  check_goal(p);
  poster_damage(p);
}

void deliver_due_orders(Game& game) {
  while (const auto order = deliver_next_order(game))
    speak_lines("Your order of " + std::to_string(order->quantity) + " " + order->item + " has arrived.");
}

}  // namespace zw
