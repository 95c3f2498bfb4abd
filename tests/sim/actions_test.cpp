// SPDX-License-Identifier: MIT
// The player's actions on the business: a refusal changes nothing, and a
// result tells everything that happened, with the numbers drawn in order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "business/day_change.h"
#include "business/money.h"
#include "business/new_game_rules.h"
#include "business/posters.h"
#include "business/selling.h"
#include "business/shop_actions.h"
#include "sim/queued_random.h"

namespace zw::test {
namespace {

// A game under way: some of everything, a goal, a cart and no coupon.
Game game_under_way() {
  Game game;
  Stand& s = game.stand;
  s.name = "Ann", s.lemons = 12, s.sugar_bags = 2, s.cups = 20, s.boards = 3, s.posters = 2, s.cash = 10.0;
  s.goal = Goal{200.0, 30};
  s.cart = {{"lemons", 12, 2.75}};
  return game;
}

TEST(Actions, ARefusedActionChangesNothingAndSaysWhy) {
  const ShopItem& lemons = CATALOGUE[0];
  auto as_it_is = [](Game&) {};
  struct Case {
    const char* name;
    std::function<void(Game&)> prepare;
    std::function<bool(Game&)> refused;  // runs the action; true when it said no for the right reason
  };
  const Case cases[] = {
      {"no posters", as_it_is,
       [](Game& g) { return make_posters(g.stand, 0).refusal == PosterRefusal::invalid_amount; }},
      {"more posters than boards", as_it_is,
       [](Game& g) { return make_posters(g.stand, 4).refusal == PosterRefusal::invalid_amount; }},
      {"more posters than a count holds", [](Game& g) { g.stand.posters = largest_count; },
       [](Game& g) { return make_posters(g.stand, 1).refusal == PosterRefusal::invalid_amount; }},
      {"no packages", as_it_is,
       [&](Game& g) { return add_to_cart(g, lemons, lemons.packages[0], 0, 10.0) == OrderVerdict::invalid_amount; }},
      {"an order beyond the cash", as_it_is,
       [&](Game& g) { return add_to_cart(g, lemons, lemons.packages[2], 1, 10.0) == OrderVerdict::not_enough_money; }},
      {"an empty cart", [](Game& g) { g.stand.cart.clear(); },
       [](Game& g) { return check_out(g, SHIPPING[0]).verdict.refusal == CheckoutRefusal::empty_cart; }},
      {"a cart and its shipping beyond the cash", [](Game& g) { g.stand.cash = 7.74; },  // $2.75 and $5 same-day
       [](Game& g) { return check_out(g, SHIPPING[0]).verdict.refusal == CheckoutRefusal::not_enough_money; }},
      {"a goal below $100", as_it_is,
       [](Game& g) { return set_custom_goal(g.stand, 99.99, 30) == GoalRefusal::amount_too_low; }},
      {"a goal of no amount", as_it_is,
       [](Game& g) { return set_custom_goal(g.stand, NAN, 30) == GoalRefusal::amount_too_low; }},
      {"a goal beyond any game's money", as_it_is,
       [](Game& g) { return set_custom_goal(g.stand, largest_amount + 1, 30) == GoalRefusal::amount_too_high; }},
      {"a goal in 14 days", as_it_is,
       [](Game& g) { return set_custom_goal(g.stand, 100.0, 14) == GoalRefusal::too_few_days; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game game = game_under_way();
    c.prepare(game);
    const Game before = game;
    EXPECT_TRUE(c.refused(game));
    EXPECT_EQ(game, before);
  }
}

TEST(Actions, AcceptedActionsApplyWhatTheyWereAsked) {
  Game game = game_under_way();
  game.stand.cash = 20.0;
  EXPECT_EQ(make_posters(game.stand, 3).made, 3);
  EXPECT_EQ(std::vector<int>({game.stand.boards, game.stand.posters}), std::vector<int>({0, 5}));
  EXPECT_EQ(take_out_boards(game.stand), PosterRefusal::no_boards);

  const ShopItem& sugar = CATALOGUE[1];
  game.tablet.sale = Coupon{"$1 discount on sugar", 1.00, "sugar"};
  EXPECT_EQ(add_to_cart(game, sugar, sugar.packages[1], 2, game.stand.cash), OrderVerdict::accepted);
  EXPECT_EQ(game.stand.cart.back(), (CartItem{"sugar", 10, 7.98}));

  // Same-day shipping: paid to the cent, and everything arrives at once.
  const CheckedOut done = check_out(game, SHIPPING[0]);
  EXPECT_EQ(done.verdict.refusal, CheckoutRefusal::none);
  EXPECT_EQ(cents(game.stand.cash), 427);  // $20 less $2.75, $7.98 and $5
  EXPECT_EQ(done.delivered, (std::vector<Order>{{1, "lemons", 12, 2.75}, {1, "sugar", 10, 7.98}}));
  EXPECT_TRUE(game.stand.cart.empty());
  EXPECT_TRUE(game.tablet.orders.empty());
  EXPECT_EQ(std::vector<int>({game.stand.lemons, game.stand.sugar_bags}), std::vector<int>({24, 12}));

  EXPECT_EQ(set_custom_goal(game.stand, 100.004, 1'000'000'000'000), GoalRefusal::none);
  EXPECT_EQ(game.stand.goal, (Goal{100.0, 2147483647}));
}

// The passers-by's rolls run 2..100: the source is asked for 1..99.
int roll(int r) { return r - 1; }

TEST(SellingDayAction, TheResultTellsEveryVisitAndTheStockEndsInWholeBags) {
  Game game = game_under_way();
  game.stand.lemons = 10, game.stand.sugar_bags = 2, game.stand.cups = 2;  // 6 cups of sugar
  SellingDay day;
  day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 0.5, day.customers_to_come = 3;
  QueuedRandom random({0, 0, 0, 3, 0, 0, roll(2), roll(49), 1000,  // liked, quietly; then a pause
                       0, 0, 0, 3, 0, 0, roll(100), roll(50), 0});  // a second glass, with a cheer
  const SellingDayResult result = sell_the_day(game, day, random);
  EXPECT_EQ(random.left(), 0u);

  ASSERT_EQ(result.gallons.size(), 1u);
  const std::vector<Visit>& visits = result.gallons[0].visits;
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_FALSE(visits[0].scoffer.has_value());
  EXPECT_EQ(visits[0].buyer, "a young man");
  EXPECT_EQ(visits[0].tasted.taste, Taste::liked);
  EXPECT_EQ(visits[0].pause_ms, 1000);
  EXPECT_EQ(visits[1].tasted.taste, Taste::second_glass);
  EXPECT_EQ(visits[1].tasted.comment, (Comment{"exclaims", "Hey, this tastes great!"}));
  EXPECT_EQ(visits[1].next, Serving::out_of_cups);
  EXPECT_FALSE(visits[1].pause_ms.has_value());
  EXPECT_EQ(result.ending, DayEnding::out_of_cups);

  EXPECT_EQ(std::vector<int>({result.day.sold, result.day.repeat_buyers, result.day.glasses_left,
                              result.day.customers_to_come}),
            std::vector<int>({3, 1, 5, 1}));
  // 6 cups less 2 leave 4: one bag, and the cup short of a second is lost.
  EXPECT_EQ(std::vector<int>({game.stand.lemons, game.stand.sugar_bags, game.stand.cups, game.stand.glasses_sold.today}),
            std::vector<int>({5, 1, 0, 3}));
  EXPECT_EQ(cents(game.stand.cash), 1150);
  EXPECT_EQ(cents(game.stand.profits.today), 150);
}

TEST(SellingDayAction, RainSellsNothingAndDrawsNothing) {
  Game game = game_under_way();
  game.tablet.raining = true;
  const Game before = game;
  SellingDay day;
  day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 0.5, day.customers_to_come = 8;
  QueuedRandom random;
  const SellingDayResult result = sell_the_day(game, day, random);
  EXPECT_EQ(result.ending, DayEnding::rained_out);
  EXPECT_TRUE(result.gallons.empty());
  EXPECT_EQ(game, before);
}

TEST(DayChangeAction, ADecidedGameStopsBeforeThePostersAndOneGoingOnLosesSome) {
  // The first event, sunny (no rain roll), no coupon.
  const std::vector<int> quiet_day = {0, 1, 10};
  struct Case {
    const char* name;
    double cash;
    std::vector<int> poster_draws;
    Outcome outcome;
    int posters_lost;
  };
  const Case cases[] = {
      {"lost at the deadline: no poster draw", 10.0, {}, Outcome::lost, 0},
      {"going on: the weather takes two of ten", 500.0, {80, 3}, Outcome::goes_on, 2},
      {"going on: a low roll spares them", 500.0, {74}, Outcome::goes_on, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game game = game_under_way();
    game.stand.day = 29, game.stand.cash = c.cash, game.stand.posters = 10;
    game.tablet.orders = {{30, "cups", 10, 1.5}, {31, "lemons", 12, 2.75}};
    QueuedRandom random(quiet_day);
    random.queue(c.poster_draws);
    const DayChange change = change_day(game, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(change.outcome, c.outcome);
    EXPECT_EQ(change.posters_lost, c.posters_lost);
    EXPECT_EQ(game.stand.posters, 10 - c.posters_lost);
    EXPECT_EQ(change.delivered, (std::vector<Order>{{30, "cups", 10, 1.5}}));
    EXPECT_EQ(game.stand.cups, 30);
  }
}

}  // namespace
}  // namespace zw::test
