// SPDX-License-Identifier: MIT
// The rules of the business, decided without a word spoken: each a table of
// cases against the function that decides it.
#include <gtest/gtest.h>

#include "business/customer_rules.h"
#include "business/day_rules.h"
#include "business/money.h"
#include "business/sale_rules.h"
#include "business/shop_rules.h"

namespace zw {
namespace {

TEST(TasteRule, TheRecipeTheLevelAndSpeedPlayDecide) {
  struct Case {
    int lemons, sugar;
    Difficulty level;
    bool speed_play;
    int roll;
    Taste taste;
  };
  const Case cases[] = {
      {5, 2, Difficulty::easy, false, 74, Taste::liked},
      {5, 2, Difficulty::easy, false, 75, Taste::second_glass},
      {5, 2, Difficulty::challenging, false, 84, Taste::liked},
      {5, 2, Difficulty::challenging, false, 85, Taste::second_glass},
      {5, 2, Difficulty::difficult, false, 89, Taste::liked},
      {5, 2, Difficulty::difficult, false, 90, Taste::second_glass},
      {2, 3, Difficulty::easy, false, 89, Taste::disliked},  // weak
      {2, 3, Difficulty::easy, false, 90, Taste::puts_off},
      {8, 1, Difficulty::challenging, false, 85, Taste::puts_off},  // sour
      {5, 4, Difficulty::difficult, false, 74, Taste::disliked},    // sweet
      {5, 4, Difficulty::difficult, false, 75, Taste::puts_off},
      {2, 3, Difficulty::easy, true, 100, Taste::disliked},  // nobody is put off in speed play
      {5, 2, Difficulty::difficult, true, 100, Taste::second_glass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lemons << "/" << c.sugar << " level " << static_cast<int>(c.level)
                                    << " speed " << c.speed_play << " roll " << c.roll);
    EXPECT_EQ(judge_taste(c.lemons, c.sugar, c.level, c.speed_play, c.roll), c.taste);
  }
}

TEST(TasteRule, SourWinsOverSweetAndSweetOverWeak) {
  struct Case {
    int lemons, sugar;
    const char* fault;
  };
  const Case cases[] = {{3, 3, nullptr}, {7, 3, nullptr}, {2, 3, "weak"}, {2, 4, "sweet"},
                        {8, 4, "sour"},  {8, 0, "sour"},  {5, 9, "sweet"}};
  for (const auto& c : cases) {
    const char* fault = recipe_fault(c.lemons, c.sugar);
    EXPECT_EQ(fault ? std::string(fault) : "none", c.fault ? std::string(c.fault) : "none")
        << c.lemons << "/" << c.sugar;
  }
}

TEST(ScoffRule, OnlyAPriceAboveADollarAndAHighRollScareAPasserByAway) {
  EXPECT_FALSE(price_may_scare(1.00));
  EXPECT_FALSE(price_may_scare(1.004));  // a dollar to the cent
  EXPECT_TRUE(price_may_scare(1.01));
  EXPECT_FALSE(scared_away(74));
  EXPECT_TRUE(scared_away(75));
}

TEST(DayRules, PostersAreTornDownOnAHighRollButNeverTheLastOne) {
  struct Case {
    int posters, roll;
    bool damaged;
  };
  const Case cases[] = {{5, 74, false}, {5, 75, true}, {5, 99, true}, {1, 99, false}, {0, 99, false}, {2, 75, true}};
  for (const auto& c : cases)
    EXPECT_EQ(weather_damages_posters(c.posters, c.roll), c.damaged) << c.posters << " roll " << c.roll;
  EXPECT_EQ(posters_lost(1), 1);
  EXPECT_EQ(posters_lost(2), 1);
  EXPECT_EQ(posters_lost(3), 2);
  EXPECT_EQ(posters_lost(39), 14);
}

TEST(DayRules, OrdersDueArriveInListOrderIntoTheirOwnStock) {
  Game game;
  game.stand.day = 5;
  game.tablet.orders = {{4, "sugar", 2, 1.0}, {5, "poster board", 10, 3.0}, {6, "lemons", 12, 2.75}};
  auto first = deliver_next_order(game);
  auto second = deliver_next_order(game);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->item, "sugar");
  EXPECT_EQ(second->item, "poster board");
  EXPECT_FALSE(deliver_next_order(game));  // tomorrow's waits
  EXPECT_EQ(game.stand.sugar_bags, 2);
  EXPECT_EQ(game.stand.boards, 10);
  EXPECT_EQ(game.stand.lemons, 0);
  EXPECT_EQ(game.tablet.orders, (std::vector<Order>{{6, "lemons", 12, 2.75}}));
}

TEST(DayRules, TheBooksCloseToTheCentAndDebtsAreCleared) {
  Stand p;
  p.profits = {0.1, 0.2};
  p.glasses_sold = {3, 40};
  p.lemons = -2, p.sugar_bags = 1, p.cups = -1, p.boards = 0;
  close_the_books(p);
  clear_debts(p);
  EXPECT_EQ(p.profits, (DayFigure<double>{0.0, 0.3}));
  EXPECT_EQ(p.glasses_sold, (DayFigure<int>{0, 43}));
  EXPECT_EQ(std::vector<int>({p.lemons, p.sugar_bags, p.cups, p.boards}), std::vector<int>({0, 1, 0, 0}));

  Game game;
  turn_the_week(game);
  EXPECT_EQ(game.stand.day, 2);
  EXPECT_EQ(game.tablet.day_list.front(), "Tuesday");
  EXPECT_EQ(game.tablet.day_list.back(), "Monday");
}

TEST(ShopRules, TheCouponLowersOnlyItsOwnItem) {
  const ShopItem& lemons = CATALOGUE[0];
  const ShopItem& sugar = CATALOGUE[1];
  const std::optional<Coupon> coupon = Coupon{"$1 discount on sugar", 1.00, "sugar"};
  EXPECT_DOUBLE_EQ(package_price(sugar, sugar.packages[1], coupon), 3.99);
  EXPECT_DOUBLE_EQ(package_price(lemons, lemons.packages[0], coupon), 2.75);
  EXPECT_DOUBLE_EQ(package_price(sugar, sugar.packages[0], std::nullopt), 2.50);
  EXPECT_DOUBLE_EQ(order_total(3, 3.99), 11.97);
}

TEST(ShopRules, AnOrderIsRefusedBeforeAnythingChanges) {
  const Package& dozen = CATALOGUE[0].packages[0];  // 12 lemons for $2.75
  struct Case {
    std::int64_t packages;
    double total, cash;
    OrderVerdict verdict;
  };
  const Case cases[] = {
      {2, 5.50, 25.0, OrderVerdict::accepted},
      {2, 5.50, 5.50, OrderVerdict::accepted},  // every cent may be spent
      {2, 5.50, 5.49, OrderVerdict::not_enough_money},
      {0, 0.0, 25.0, OrderVerdict::invalid_amount},
      {-3, -8.25, 25.0, OrderVerdict::invalid_amount},
      {largest_count / 12 + 1, 1.0, 25.0, OrderVerdict::invalid_amount},  // more lemons than any stand holds
      {largest_count / 12, 1.0, 25.0, OrderVerdict::accepted},
  };
  for (const auto& c : cases)
    EXPECT_EQ(judge_order(c.packages, dozen, c.total, c.cash), c.verdict) << c.packages << " for " << c.total;
}

TEST(ShopRules, TheCheckoutWeighsTheWholeCartWithItsShipping) {
  const std::vector<CartItem> cart = {{"lemons", 24, 5.50}, {"cups", 100, 4.99}};  // $10.49
  struct Case {
    std::vector<CartItem> cart;
    double fee, cash;
    CheckoutRefusal refusal;
    double total;
  };
  const Case cases[] = {
      {{}, 0.0, 25.0, CheckoutRefusal::empty_cart, 0.0},
      {{}, 5.0, 0.0, CheckoutRefusal::empty_cart, 0.0},  // the empty cart is named before the cash
      {cart, 0.0, 25.0, CheckoutRefusal::none, 10.49},
      {cart, 0.0, 10.49, CheckoutRefusal::none, 10.49},  // every cent may be spent
      {cart, 0.0, 10.48, CheckoutRefusal::not_enough_money, 10.49},
      {cart, 5.0, 15.49, CheckoutRefusal::none, 15.49},
      {cart, 3.0, 13.48, CheckoutRefusal::not_enough_money, 13.49},  // the bill alone fits, not the fee
      {{{"sugar", 5, 0.1}, {"sugar", 5, 0.2}}, 0.0, 0.3, CheckoutRefusal::none, 0.3},  // sums drift in binary
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cart.size() << " entries, fee " << c.fee << ", cash " << c.cash);
    const CheckoutVerdict verdict = judge_checkout(c.cart, c.fee, c.cash);
    EXPECT_EQ(verdict.refusal, c.refusal);
    EXPECT_DOUBLE_EQ(verdict.total, c.total);
  }
}

TEST(SaleRules, EachGlassIsBookedToTheCentAndOnlyTheFirstTakesACup) {
  Stand p;
  p.cash = 20.1, p.profits.today = 0.0, p.cups = 2, p.lemons = 11;
  SellingDay day;
  day.sugar_cups = 9, day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 0.35;
  ASSERT_TRUE(gallon_in_stock(day, p));
  mix_gallon(day, p);
  EXPECT_EQ(std::vector<int>({p.lemons, day.sugar_cups, day.glasses_left}), std::vector<int>({6, 7, 8}));

  sell_glass(day, p);
  EXPECT_EQ(cents(p.cash), 2045);
  EXPECT_EQ(std::vector<int>({p.glasses_sold.today, p.cups, day.glasses_left, day.sold, day.repeat_buyers}),
            std::vector<int>({1, 1, 7, 1, 0}));
  sell_second_glass(day, p);
  EXPECT_DOUBLE_EQ(p.cash, 20.8);  // to the cent, not 20.799999999999997
  EXPECT_DOUBLE_EQ(p.profits.today, 0.7);
  EXPECT_DOUBLE_EQ(day.takings, 0.7);
  EXPECT_EQ(std::vector<int>({p.glasses_sold.today, p.cups, day.glasses_left, day.sold, day.repeat_buyers}),
            std::vector<int>({2, 1, 6, 2, 1}));

  day.customers_to_come = 4;
  put_off_one(day);
  EXPECT_EQ(day.discouragers, 1);
  EXPECT_EQ(day.customers_to_come, 3);
}

TEST(SaleRules, AGallonNeedsItsRecipeAndACup) {
  struct Case {
    int lemons, sugar, cups;
    bool in_stock;
  };
  const Case cases[] = {{5, 2, 1, true}, {4, 2, 1, false}, {5, 1, 1, false}, {5, 2, 0, false}, {50, 20, 0, false}};
  SellingDay day;
  day.lemons_per_gallon = 5, day.sugar_per_gallon = 2;
  for (const auto& c : cases) {
    Stand p;
    p.lemons = c.lemons, p.cups = c.cups;
    day.sugar_cups = c.sugar;
    EXPECT_EQ(gallon_in_stock(day, p), c.in_stock) << c.lemons << "/" << c.sugar << "/" << c.cups;
  }
}

TEST(SaleRules, TheLastPasserByThenTheGallonThenTheCupsStopTheServing) {
  struct Case {
    int customers_to_come, gallon, cups;
    Serving next;
  };
  const Case cases[] = {
      {3, 5, 2, Serving::keep_serving},      {0, 5, 2, Serving::no_more_customers},
      {-1, 5, 2, Serving::no_more_customers},  // a put-off buyer with nobody left to put off
      {0, 0, 0, Serving::no_more_customers}, {3, 0, 2, Serving::gallon_finished},
      {3, -1, 2, Serving::gallon_finished},  // a second glass from the last one
      {3, 0, 0, Serving::gallon_finished},   {3, 5, 0, Serving::out_of_cups},
  };
  for (const auto& c : cases) {
    SellingDay day;
    day.customers_to_come = c.customers_to_come, day.glasses_left = c.gallon;
    Stand p;
    p.cups = c.cups;
    EXPECT_EQ(after_a_sale(day, p), c.next) << c.customers_to_come << " to come, " << c.gallon << " in the gallon, "
                                            << c.cups << " cups";
  }
}

TEST(SaleRules, TheReportsLossesCountTheUnsoldTheDislikedAndTheScoffed) {
  struct Case {
    const char* day;
    int gallon, angry, scoff, repeat_buyers;
    double price;
    int unsold;
    std::int64_t lost_to_taste, repeat_business, lost_today;  // cents
  };
  const Case cases[] = {
      {"rained out", 0, 0, 0, 0, 0.50, 0, 0, 0, 0},
      {"a quiet day", 3, 0, 0, 0, 0.25, 3, 0, 0, 75},
      {"a second glass from the last one", -1, 1, 2, 2, 0.50, 0, 100, 100, 150},
      {"everything at once", 5, 2, 1, 3, 1.10, 5, 440, 330, 880},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    SellingDay day;
    day.glasses_left = c.gallon, day.discouragers = c.angry, day.scoff = c.scoff, day.repeat_buyers = c.repeat_buyers;
    day.price = c.price;
    const SalesFigures f = sales_figures(day);
    EXPECT_EQ(f.unsold, c.unsold);
    EXPECT_EQ(cents(f.lost_to_taste), c.lost_to_taste);
    EXPECT_EQ(cents(f.repeat_business), c.repeat_business);
    EXPECT_EQ(cents(f.lost_today), c.lost_today);
  }
}

}  // namespace
}  // namespace zw
