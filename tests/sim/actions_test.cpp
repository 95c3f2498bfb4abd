// SPDX-License-Identifier: MIT
// The player's actions on the business: a refusal changes nothing, and a
// result tells everything that happened, with the numbers drawn in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "business/day_change.h"
#include "business/money.h"
#include "business/new_game_rules.h"
#include "business/posters.h"
#include "business/selling.h"
#include "business/shop_actions.h"
#include "sim/print_cents.h"
#include "sim/queued_random.h"

namespace zw::test {
namespace {

// A game under way: some of everything, a goal, a cart and no coupon.
Game game_under_way() {
  Game game;
  Stand& stand = game.stand;
  stand.name = "Ann", stand.lemons = 12, stand.sugar_bags = 2, stand.cups = 20, stand.boards = 3, stand.posters = 2;
  stand.cash = 10_dollars;
  stand.goal = Goal{200_dollars, 30};
  stand.cart = {{"lemons", 12, 275_cents}};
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
       [&](Game& g) {
         return add_to_cart(g, lemons, lemons.packages[0], 0).verdict == OrderVerdict::invalid_amount;
       }},
      {"an order beyond the cash", as_it_is,
       [&](Game& g) {
         return add_to_cart(g, lemons, lemons.packages[2], 1).verdict == OrderVerdict::not_enough_money;
       }},
      {"an order beyond what cents can count", as_it_is,
       [&](Game& g) {
         return add_to_cart(g, lemons, lemons.packages[2], INT64_MAX / 2).verdict == OrderVerdict::not_enough_money;
       }},
      {"an order of more than a stand holds", [](Game& g) { g.stand.cash = largest_amount; },
       [&](Game& g) {
         return add_to_cart(g, lemons, lemons.packages[0], largest_count).verdict == OrderVerdict::invalid_amount;
       }},
      {"an order into a full cart", [](Game& g) { g.stand.cart.assign(largest_cart, {"lemons", 12, 275_cents}); },
       [&](Game& g) { return add_to_cart(g, lemons, lemons.packages[0], 1).verdict == OrderVerdict::cart_full; }},
      {"a cart entry that is not there", as_it_is, [](Game& g) { return !remove_from_cart(g, 1); }},
      {"an empty cart", [](Game& g) { g.stand.cart.clear(); },
       [](Game& g) { return check_out(g, SHIPPING[0]).bill.refusal == CheckoutRefusal::empty_cart; }},
      {"a cart and its shipping beyond the cash", [](Game& g) { g.stand.cash = 774_cents; },  // $2.75 and $5 same-day
       [](Game& g) { return check_out(g, SHIPPING[0]).bill.refusal == CheckoutRefusal::not_enough_money; }},
      {"a preset goal the level does not offer", as_it_is,
       [](Game& g) { return choose_preset_goal(g.stand, preset_goal_count) == GoalRefusal::no_such_goal; }},
      {"a goal below $100", as_it_is,
       [](Game& g) { return set_custom_goal(g.stand, 99.99, 30) == GoalRefusal::amount_too_low; }},
      {"a goal of no amount", as_it_is,
       [](Game& g) { return set_custom_goal(g.stand, NAN, 30) == GoalRefusal::amount_too_low; }},
      {"a goal beyond any game's money", as_it_is,
       [](Game& g) {
         return set_custom_goal(g.stand, in_dollars(largest_amount) + 1, 30) == GoalRefusal::amount_too_high;
       }},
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
  game.stand.cash = 20_dollars;
  EXPECT_EQ(make_posters(game.stand, 3).made, 3);
  EXPECT_EQ(std::vector<int>({game.stand.boards, game.stand.posters}), std::vector<int>({0, 5}));
  EXPECT_EQ(judge_poster_boards(game.stand), PosterRefusal::no_boards);

  const ShopItem& sugar = CATALOGUE[1];
  const ShopItem& cups = CATALOGUE[2];
  game.tablet.sale = Coupon{"$1 discount on sugar", 1_dollars, "sugar"};
  EXPECT_EQ(add_to_cart(game, sugar, sugar.packages[1], 2).total, 798_cents);
  EXPECT_EQ(game.stand.cart.back(), (CartItem{"sugar", 10, 798_cents}));
  // Each order is weighed alone against the cash: the cart is paid only at the checkout.
  EXPECT_EQ(add_to_cart(game, cups, cups.packages[2], 1).verdict, OrderVerdict::accepted);
  EXPECT_TRUE(remove_from_cart(game, 2));
  EXPECT_EQ(game.stand.cart.size(), 2u);

  // Same-day shipping: everything is paid, and arrives at once.
  const CheckedOut done = check_out(game, SHIPPING[0]);
  EXPECT_EQ(done.bill.refusal, CheckoutRefusal::none);
  EXPECT_EQ(std::vector<Cents>({done.bill.subtotal, done.bill.shipping_fee, done.bill.total}),
            std::vector<Cents>({1073_cents, 5_dollars, 1573_cents}));
  EXPECT_EQ(game.stand.cash, 427_cents);  // $20 less $2.75, $7.98 and $5
  EXPECT_EQ(done.delivered, (std::vector<Order>{{1, "lemons", 12, 275_cents}, {1, "sugar", 10, 798_cents}}));
  EXPECT_TRUE(game.stand.cart.empty());
  EXPECT_TRUE(game.tablet.orders.empty());
  EXPECT_EQ(std::vector<int>({game.stand.lemons, game.stand.sugar_bags}), std::vector<int>({24, 12}));

  // A typed goal is kept to the nearest cent.
  EXPECT_EQ(set_custom_goal(game.stand, 100.005, 1'000'000'000'000), GoalRefusal::none);
  EXPECT_EQ(game.stand.goal, (Goal{10001_cents, 2147483647}));
  game.stand.difficulty = Difficulty::challenging;
  EXPECT_EQ(choose_preset_goal(game.stand, 2), GoalRefusal::none);
  EXPECT_EQ(game.stand.goal, (Goal{650_dollars, 90}));
}

TEST(OpenStandAction, TheWholePlanIsCheckedBeforeAnyDraw) {
  const SellingPlan good{"The park", 4, 3, 50_cents};  // the stand holds 12 lemons and 6 cups of sugar
  struct Case {
    const char* name;
    std::function<void(Game&, SellingPlan&)> change;
    SetUpRefusal refusal;
  };
  const Case cases[] = {
      {"no cups to sell in", [](Game& g, SellingPlan&) { g.stand.cups = 0; }, SetUpRefusal::out_of_supplies},
      {"a place not in town", [](Game&, SellingPlan& p) { p.place = "The moon"; }, SetUpRefusal::unknown_place},
      {"no lemons a gallon", [](Game&, SellingPlan& p) { p.lemons_per_gallon = 0; }, SetUpRefusal::invalid_lemons},
      {"more lemons than the stock", [](Game&, SellingPlan& p) { p.lemons_per_gallon = 13; },
       SetUpRefusal::invalid_lemons},
      {"more sugar than the stock", [](Game&, SellingPlan& p) { p.sugar_per_gallon = 7; }, SetUpRefusal::invalid_sugar},
      {"a glass below 5 cents", [](Game&, SellingPlan& p) { p.price = 4_cents; }, SetUpRefusal::invalid_price},
      {"a glass above $2", [](Game&, SellingPlan& p) { p.price = 201_cents; }, SetUpRefusal::invalid_price},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game game = game_under_way();
    SellingPlan plan = good;
    c.change(game, plan);
    const Game before = game;
    QueuedRandom random;  // a draw would fail the test
    EXPECT_EQ(open_stand(game, plan, random).refusal, c.refusal);
    EXPECT_EQ(game, before);
  }

  Game game = game_under_way();
  game.tablet.daily_weather = Weather::hot;
  QueuedRandom random({9, 7, 3});  // the base, the heat and the posters
  const OpenedStand opened = open_stand(game, good, random);
  EXPECT_EQ(random.left(), 0u);
  ASSERT_EQ(opened.refusal, SetUpRefusal::none);
  EXPECT_EQ(opened.day.price, 50_cents);
  EXPECT_EQ(opened.day.customers_to_come, 9 + 7 + 3 + 1);
}

TEST(GlassPrice, TypedPricesAreKeptToTheNearestCentWithinTheRange) {
  const struct {
    double typed;
    std::optional<Cents> price;
  } cases[] = {
      {0.05, 5_cents}, {2.0, 2_dollars}, {1.004, 1_dollars}, {1.006, 101_cents}, {0.044, std::nullopt},
      {2.006, std::nullopt}, {-1.0, std::nullopt}, {INFINITY, std::nullopt}, {NAN, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(glass_price(c.typed), c.price) << c.typed;
}

// The passers-by's rolls run 2..100: the source is asked for 1..99.
int roll(int r) { return r - 1; }

TEST(SellingDayAction, TheResultTellsEveryVisitAndTheStockEndsInWholeBags) {
  Game game = game_under_way();
  game.stand.lemons = 10, game.stand.sugar_bags = 2, game.stand.cups = 2;  // 6 cups of sugar
  SellingDay day;
  day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 50_cents, day.customers_to_come = 3;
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
  EXPECT_EQ(game.stand.cash, 1150_cents);
  EXPECT_EQ(game.stand.profits.today, 150_cents);
}

TEST(SellingDayAction, RainSellsNothingAndDrawsNothing) {
  Game game = game_under_way();
  game.tablet.raining = true;
  const Game before = game;
  SellingDay day;
  day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 50_cents, day.customers_to_come = 8;
  QueuedRandom random;
  const SellingDayResult result = sell_the_day(game, day, random);
  EXPECT_EQ(result.ending, DayEnding::rained_out);
  EXPECT_TRUE(result.gallons.empty());
  EXPECT_EQ(game, before);
}

// Cash and profits stop at the largest amount a game holds (and a save
// keeps), however the money comes in: a glass sold, the day's books closed.
TEST(Actions, MoneyTakenInStopsAtTheLargestAmount) {
  // Three glasses at 50 cents: a liked one and a second glass (as above).
  const std::vector<int> three_glasses = {0, 0, 0, 3, 0, 0, roll(2), roll(49), 1000,
                                          0, 0, 0, 3, 0, 0, roll(100), roll(50), 0};
  const std::vector<int> quiet_day_going_on = {0, 1, 10, 74};  // an event, sunny, no coupon, no poster lost
  struct Case {
    const char* name;
    Cents cash, profit_today, profit_overall;
    std::function<void(Game&)> act;
    Cents cash_after, profit_today_after, profit_overall_after;
  };
  const Case cases[] = {
      {"a selling day passing the largest amount", largest_amount - 1_dollars, 0_cents, 0_cents,
       [&](Game& g) {
         SellingDay day;
         day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 50_cents, day.customers_to_come = 3;
         QueuedRandom random(three_glasses);
         sell_the_day(g, day, random);
       },
       largest_amount, 150_cents, 0_cents},
      {"a selling day at the largest amount", largest_amount, 0_cents, 0_cents,
       [&](Game& g) {
         SellingDay day;
         day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 50_cents, day.customers_to_come = 3;
         QueuedRandom random(three_glasses);
         sell_the_day(g, day, random);
       },
       largest_amount, 150_cents, 0_cents},
      {"a glass sold on a day already at the largest profit", largest_amount, largest_amount, 0_cents,
       [](Game& g) {
         SellingDay day;
         day.price = 2_dollars, day.glasses_left = 8;
         sell_glass(day, g.stand);
       },
       largest_amount, largest_amount, 0_cents},
      {"the books closed past the largest amount", largest_amount, 5_dollars, largest_amount - 1_dollars,
       [&](Game& g) {
         QueuedRandom random(quiet_day_going_on);
         change_day(g, random);
       },
       largest_amount, 0_cents, largest_amount},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game game = game_under_way();
    game.stand.lemons = 10, game.stand.sugar_bags = 2, game.stand.cups = 2;
    game.stand.goal = Goal{largest_amount, 30};  // not won at the day change
    game.stand.cash = c.cash, game.stand.profits = {c.profit_today, c.profit_overall};
    c.act(game);
    EXPECT_EQ(game.stand.cash, c.cash_after);
    EXPECT_EQ(game.stand.profits, (DayFigure<Cents>{c.profit_today_after, c.profit_overall_after}));
  }
}

TEST(DayChangeAction, ADecidedGameStopsBeforeThePostersAndOneGoingOnLosesSome) {
  // The first event, sunny (no rain roll), no coupon.
  const std::vector<int> quiet_day = {0, 1, 10};
  struct Case {
    const char* name;
    Cents cash;
    std::vector<int> poster_draws;
    Outcome outcome;
    int posters_lost;
  };
  const Case cases[] = {
      {"lost at the deadline: no poster draw", 10_dollars, {}, Outcome::lost, 0},
      {"going on: the weather takes two of ten", 500_dollars, {80, 3}, Outcome::goes_on, 2},
      {"going on: a low roll spares them", 500_dollars, {74}, Outcome::goes_on, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game game = game_under_way();
    game.stand.day = 29, game.stand.cash = c.cash, game.stand.posters = 10;
    game.tablet.orders = {{30, "cups", 10, 150_cents}, {31, "lemons", 12, 275_cents}};
    QueuedRandom random(quiet_day);
    random.queue(c.poster_draws);
    const DayChange change = change_day(game, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(change.outcome, c.outcome);
    EXPECT_EQ(change.posters_lost, c.posters_lost);
    EXPECT_EQ(game.stand.posters, 10 - c.posters_lost);
    EXPECT_EQ(change.delivered, (std::vector<Order>{{30, "cups", 10, 150_cents}}));
    EXPECT_EQ(game.stand.cups, 30);
  }
}

}  // namespace
}  // namespace zw::test
