// SPDX-License-Identifier: MIT
// Money to the cent: amounts the player hears as equal are equal to the
// shop, the checkout and the goal, however many sums made them.
#include <algorithm>

#include "business/day_change.h"
#include "screens/fresh_records.h"
#include "screens/game_end.h"
#include "screens/shop.h"
#include "business/shop_catalogue.h"
#include "business/tablet_draws.h"
#include "screens/tablet_menu.h"
#include "input/transitions.h"
#include "business/game.h"
#include "support/game_fixture.h"
#include "support/shop_keys.h"
#include "sim/print_cents.h"

namespace zw::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

const Coupon& sugar_coupon() { return COUPONS[1]; }  // $1 discount on sugar
const Coupon& cups_coupon() { return COUPONS[2]; }   // 75 cents off on disposable cups
const int next_day = 1, two_days = 2;     // shipping entries below "Same day"

// Whether the lines were heard in this order, others between them.
bool heard_in_order(const std::vector<std::string>& heard, const std::vector<std::string>& lines) {
  auto at = heard.begin();
  for (const auto& line : lines) {
    at = std::find(at, heard.end(), line);
    if (at == heard.end()) return false;
    ++at;
  }
  return true;
}

class MoneyTest : public GameTest {
 protected:
  // Item (0-3), package (0-2) and a confirmed number, then Yes to the cart.
  void buy(int item, int package, const std::string& packages) {
    order(sp, item, package, packages);
    sp.press(ev::letter('y'));
  }
  void check_out(int shipping) {
    sp.press(ev::key(key::up));  // round to "Proceed to checkout"
    sp.press(ev::enter());
    choose(sp, shipping);
    sp.press(ev::letter('y'));  // place the order
  }
  // Plays the shop until it hands over; true when the order was placed.
  bool shop() {
    try {
      zw::shop(session, game);
    } catch (const ShowTabletMenu&) {
      return true;
    } catch (const ScriptEnded&) {
    }
    return false;
  }
  // Two "Ten pounds of sugar" with the sugar coupon, shipped as given, then
  // the day they arrive with the cups coupon.
  void sugar_history(int shipping) {
    game.tablet.sale = sugar_coupon();
    buy(1, 2, "2");
    check_out(shipping);
    ASSERT_TRUE(shop());
    game.stand.day = game.tablet.orders.front().arrival_day;
    receive_due_orders(game);
    game.tablet.sale = cups_coupon();
    sp.record.clear();
  }
};

TEST_F(MoneyTest, AmountsEqualToTheCentAreAcceptedByTheShopAndTheCheckout) {
  // 25 - (2 * (9.55 - 1.00) + fee), which an older game that held dollars in
  // binary fractions made 4.899999999999999 or 7.899999999999999.
  auto left_after = [](int shipping) {
    return start_cash - (2 * (CATALOGUE[1].packages[2].price - sugar_coupon().discount) + SHIPPING[shipping].fee);
  };
  ASSERT_EQ(left_after(next_day), 490_cents);

  struct Case {
    const char* name;
    bool played;  // the history played through the shop, or what it leaves held as cash
    int history_shipping;
    bool checkout;  // the $4.90 of cups also goes through the checkout, next day
    std::vector<std::string> run;
  };
  const Case cases[] = {
      {"played, 4 dollars and 90 cents left buys 4 dollars and 90 cents of cups", true, next_day, false,
       {"You have 4 dollars and 90 cents cash on hand.", "This will cost 4 dollars and 90 cents before shipping.", "Add this to the shopping cart?"}},
      {"held, 4 dollars and 90 cents left buys 4 dollars and 90 cents of cups", false, next_day, false,
       {"You have 4 dollars and 90 cents cash on hand.", "This will cost 4 dollars and 90 cents before shipping.", "Add this to the shopping cart?"}},
      {"played, 7 dollars and 90 cents left pays 4 dollars and 90 cents and 3 dollars shipping", true, two_days, true,
       {"You have 7 dollars and 90 cents cash to spend.", "Total: 7 dollars and 90 cents", "Place order?", "Yes", "You spend 7 dollars and 90 cents."}},
      {"held, 7 dollars and 90 cents left pays 4 dollars and 90 cents and 3 dollars shipping", false, two_days, true,
       {"You have 7 dollars and 90 cents cash to spend.", "Total: 7 dollars and 90 cents", "Place order?", "Yes", "You spend 7 dollars and 90 cents."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    make_fresh_records(session, game);
    sp.record.clear();
    Stand& stand = game.stand;
    if (c.played) {
      sugar_history(c.history_shipping);
      EXPECT_EQ(stand.sugar_bags, 20);
    } else {
      stand.cash = left_after(c.history_shipping);
      game.tablet.sale = cups_coupon();
    }
    buy(2, 1, "1");  // "Fifty disposable cups", $4.90 with the coupon
    if (c.checkout) check_out(next_day);
    EXPECT_EQ(shop(), c.checkout);

    auto heard = sp.heard();
    EXPECT_TRUE(heard_in_order(heard, c.run)) << ::testing::PrintToString(heard);
    EXPECT_THAT(heard, Not(Contains("You do not have enough money to place this order.")));
    EXPECT_THAT(heard, Not(Contains("You do not have enough money to complete this order.")));
    if (c.checkout) {
      EXPECT_EQ(stand.cash, 0_cents);
      EXPECT_EQ(game.tablet.orders, (std::vector<Order>{{stand.day + 1, "cups", 50, 490_cents}}));
    } else {
      EXPECT_EQ(stand.cart, (std::vector<CartItem>{{"cups", 50, 490_cents}}));
    }
  }
}

TEST_F(MoneyTest, WhatTheShopChargesIsHeldToTheCent) {
  game.tablet.sale = sugar_coupon();
  buy(1, 2, "2");
  check_out(next_day);
  ASSERT_TRUE(shop());
  // Exactly the amounts spoken, so what is saved is what was heard.
  EXPECT_EQ(game.stand.cash, 490_cents);
  EXPECT_EQ(game.tablet.orders.front().cost, 1710_cents);
}

// Sums of many sales, added one by one as the selling day books them.
Cents added(Cents start, int times, Cents amount) {
  for (int i = 0; i < times; ++i) start += amount;
  return start;
}

TEST_F(MoneyTest, TheGoalWeighsCashAndProfitToTheCent) {
  struct Case {
    const char* name;
    int day;
    Cents cash, profit;
    Outcome outcome;
  };
  const Case cases[] = {
      // 500 glasses at $0.35 from $25.00: $200.00, which doubles once made 199.99999999999795.
      {"cash equal to the goal wins early", 20, added(start_cash, 500, 35_cents), added(0_cents, 600, 35_cents), Outcome::won},
      {"cash and profit equal to the goal are not short at the deadline", 30, added(start_cash, 500, 35_cents),
       added(0_cents, 2000, 10_cents), Outcome::goes_on},
      {"profit equal to the goal is not above it", 30, 300_dollars, added(0_cents, 4000, 5_cents), Outcome::goes_on},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stand stand;
    stand.goal = Goal{200_dollars, 30};
    stand.day = c.day, stand.cash = c.cash, stand.profits.overall = c.profit;
    EXPECT_EQ(judge_goal(stand), c.outcome) << testing::PrintToString(c.cash) << " " << testing::PrintToString(c.profit);
  }
}

}  // namespace
}  // namespace zw::test
