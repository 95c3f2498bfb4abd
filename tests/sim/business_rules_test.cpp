// SPDX-License-Identifier: MIT
// The rules of the business, decided without a word spoken: each a table of
// cases against the function that decides it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "business/customer_rules.h"
#include "business/day_change.h"
#include "business/day_rules.h"
#include "business/money.h"
#include "business/sale_rules.h"
#include "business/shop_rules.h"
#include "sim/print_cents.h"

namespace zw {
namespace {

// Checks the lemonade stand's rules by calling each deciding function directly with chosen
// numbers. Dice rolls are passed in as plain arguments, so a table can stand on both sides of a
// threshold without any random source. Where a rule changes state, the test fills a Stand, Game or
// SellingDay, calls the functions in the order a day uses them, and reads the fields back. Cents
// stop at the ends of their count instead of wrapping, and the order and checkout quotes lean on
// this when a total grows too large for any cash to cover.
TEST(TasteRule, TheRecipeTheLevelAndSpeedPlayDecide) {
  struct Case {
    int lemons, sugar;
    Difficulty level;
    bool speed_play;
    int roll;
    Taste taste;
  };
  // Rolls come in pairs, one just below a threshold and one on it. A good recipe sells a second
  // glass from 75 on easy, 85 on challenging and 90 on difficult. A bad one puts the buyer off
  // from 90, 85 and 75, so a harder level narrows the luck at both ends.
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
    // Null stands for a recipe without fault.
    const char* fault;
  };
  // Two lemons are too few, eight too many, and four cups of sugar too much; 3/3 and 7/3 are the
  // outer edges of a good recipe. Where two faults meet, one is named: 2/4 is both weak and sweet
  // and gives "sweet", 8/4 is both sour and sweet and gives "sour".
  const Case cases[] = {{3, 3, nullptr}, {7, 3, nullptr}, {2, 3, "weak"}, {2, 4, "sweet"},
                        {8, 4, "sour"},  {8, 0, "sour"},  {5, 9, "sweet"}};
  for (const auto& c : cases) {
    const char* fault = recipe_fault(c.lemons, c.sugar);
    // Comparing strings checks the text, where comparing the pointers would check only addresses.
    // Null is turned into "none" first, because a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(fault ? std::string(fault) : "none", c.fault ? std::string(c.fault) : "none")
        << c.lemons << "/" << c.sugar;
  }
}

// Price and roll are two separate questions, so a caller can ask about the price first and draw a
// roll only when it matters. A dollar exactly is still acceptable; one cent more is not.
TEST(ScoffRule, OnlyAPriceAboveADollarAndAHighRollScareAPasserByAway) {
  EXPECT_FALSE(price_may_scare(1_dollars));
  EXPECT_TRUE(price_may_scare(101_cents));
  EXPECT_FALSE(scared_away(74));
  EXPECT_TRUE(scared_away(75));
}

TEST(DayRules, PostersAreTornDownOnAHighRollButNeverTheLastOne) {
  struct Case {
    int posters, roll;
    bool damaged;
  };
  // Damage starts at a roll of 75, but with one poster or none even a 99 does nothing. Two posters
  // is the smallest count that can lose any.
  const Case cases[] = {{5, 74, false}, {5, 75, true}, {5, 99, true}, {1, 99, false}, {0, 99, false}, {2, 75, true}};
  for (const auto& c : cases)
    EXPECT_EQ(weather_damages_posters(c.posters, c.roll), c.damaged) << c.posters << " roll " << c.roll;
  // The four figures fit a third of the posters, rounded down, plus one: 2 / 3 + 1 = 1 and 39 / 3
  // + 1 = 14. From two posters up, that leaves at least one standing.
  EXPECT_EQ(posters_lost(1), 1);
  EXPECT_EQ(posters_lost(2), 1);
  EXPECT_EQ(posters_lost(3), 2);
  EXPECT_EQ(posters_lost(39), 14);
}

TEST(DayRules, OrdersDueArriveInListOrderIntoTheirOwnStock) {
  Game game;
  game.stand.day = 5;
  // The first number of an order is the day it is due. On day 5 the order for day 4 is delivered
  // too, so one that is overdue is not lost.
  game.tablet.orders = {{4, "sugar", 2, 1_dollars}, {5, "poster board", 10, 3_dollars}, {6, "lemons", 12, 275_cents}};
  const std::vector<Order> delivered = receive_due_orders(game);
  // An ASSERT, since the lines below index the vector and would read past its end if fewer orders
  // came.
  ASSERT_EQ(delivered.size(), 2u);  // tomorrow's waits
  EXPECT_EQ(delivered[0].item, "sugar");
  EXPECT_EQ(delivered[1].item, "poster board");
  // Delivered orders leave the list, so asking again on the same day brings nothing. The stock is
  // checked after this second call, which would show goods booked twice.
  EXPECT_TRUE(receive_due_orders(game).empty());
  EXPECT_EQ(game.stand.sugar_bags, 2);
  EXPECT_EQ(game.stand.boards, 10);
  EXPECT_EQ(game.stand.lemons, 0);
  EXPECT_EQ(game.tablet.orders, (std::vector<Order>{{6, "lemons", 12, 275_cents}}));
}

TEST(DayRules, TheBooksCloseAndDebtsAreCleared) {
  Stand stand;
  // Today's figure comes first, then the overall one. Closing adds today into overall and empties
  // today: 10 + 20 = 30 cents, and 3 + 40 = 43 glasses.
  stand.profits = {10_cents, 20_cents};
  stand.glasses_sold = {3, 40};
  // Two stocks are below zero and two are not: clearing debts lifts the negative ones to 0 and
  // leaves the 1 and the 0 as they are.
  stand.lemons = -2, stand.sugar_bags = 1, stand.cups = -1, stand.boards = 0;
  close_the_books(stand);
  clear_debts(stand);
  EXPECT_EQ(stand.profits, (DayFigure<Cents>{0_cents, 30_cents}));
  EXPECT_EQ(stand.glasses_sold, (DayFigure<int>{0, 43}));
  EXPECT_EQ(std::vector<int>({stand.lemons, stand.sugar_bags, stand.cups, stand.boards}),
            std::vector<int>({0, 1, 0, 0}));

  Game game;
  // The day number and the list of day names move together: Tuesday comes to the front as Monday
  // goes to the back.
  turn_the_week(game);
  EXPECT_EQ(game.stand.day, 2);
  EXPECT_EQ(game.tablet.day_list.front(), "Tuesday");
  EXPECT_EQ(game.tablet.day_list.back(), "Monday");
}

TEST(Money, AmountsInDollarsComeInToTheNearestCent) {
  // Dollars are multiplied by 100 and then rounded, so -0.004 becomes -0.4 and ends as 0. Amounts
  // beyond 64 bits must be caught before the conversion, because casting such a double to an
  // integer is undefined in C++; they stop at the nearer end, and NaN counts as nothing.
  const struct {
    double dollars;
    std::int64_t cents;
  } cases[] = {
      {25.0, 2500},    {0.05, 5},
      {2.675, 268},    // a little less than 2.675 in binary, but 267.5 once times 100
      {1.005, 100},    // and this one 100.49999999999999
      {20.125, 2013},  // half a cent, exactly: away from zero
      {-1.5, -150},    {-0.004, 0},
      {1e12, 100'000'000'000'000},
      {1e300, INT64_MAX},  {-1e300, INT64_MIN},  {NAN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(nearest_cents(c.dollars).count(), c.cents) << c.dollars;
  // What the save file keeps reads back to the same cents.
  for (const std::int64_t count : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-150}, std::int64_t{489},
                                   largest_amount.count()})
    EXPECT_EQ(nearest_cents(in_dollars(Cents(count))).count(), count);
}

// Sums of cents never wrap: beyond what a count holds they stop at its ends,
// so a sum too large to hold still compares as more than any cash.
TEST(Money, ArithmeticStopsAtTheEndsOfACountOfCents) {
  // The two ends are not mirror images: INT64_MIN lies one further from zero than INT64_MAX.
  // Negating it, or multiplying it by -1, would therefore overflow, and has to stop at the most.
  const Cents most(INT64_MAX), least(INT64_MIN);
  const struct {
    const char* what;
    Cents result, expected;
  } cases[] = {
      {"a sum", 250_cents + 275_cents, 525_cents},
      {"a difference below nothing", 5_cents - 7_cents, Cents(-2)},
      {"a product", 35_cents * 3, 105_cents},
      {"past the most", most + 1_cents, most},
      {"past the least", least + Cents(-1), least},
      {"the least less a cent", least - 1_cents, least},
      {"the most less a debt", most - Cents(-1), most},
      {"the least turned around", -least, most},
      {"the most doubled", most * 2, most},
      {"the most doubled, turned around", -2 * most, least},
      {"the least taken -1 times", least * -1, most},
      {"95,000 times the largest amount", largest_amount * 95'000, most},
      {"the largest amount, added up", largest_amount * 92'233 + largest_amount, most},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

// What a game holds: the largest amount, as cash or a debt, and no more.
TEST(Money, AmountsPastTheLargestAreHeldAtIt) {
  // Both limits belong to the allowed range, and one cent beyond either is cut back to it. The
  // last two rows are the ends of the count itself, where simply dropping the sign of INT64_MIN
  // would overflow.
  const struct {
    Cents amount;
    bool holdable;
    Cents held;
  } cases[] = {
      {0_cents, true, 0_cents},
      {largest_amount, true, largest_amount},
      {largest_amount + 1_cents, false, largest_amount},
      {-largest_amount, true, -largest_amount},
      {-largest_amount - 1_cents, false, -largest_amount},
      {Cents(INT64_MAX), false, largest_amount},
      {Cents(INT64_MIN), false, -largest_amount},
  };
  // The two functions have to agree: an amount is holdable just when held() gives it back
  // unchanged.
  for (const auto& c : cases) {
    EXPECT_EQ(holdable(c.amount), c.holdable) << c.amount.count();
    EXPECT_EQ(held(c.amount), c.held) << c.amount.count();
  }
}

TEST(ShopRules, TheCouponLowersOnlyItsOwnItem) {
  // Items are taken by position, so reordering the catalogue or its packages breaks the prices
  // expected here and in the order test.
  const ShopItem& lemons = CATALOGUE[0];
  const ShopItem& sugar = CATALOGUE[1];
  Tablet tablet;
  tablet.sale = Coupon{"$1 discount on sugar", 1_dollars, "sugar"};
  const PackageOffer sugar_offer = package_offer(tablet, sugar, sugar.packages[1]);
  EXPECT_TRUE(sugar_offer.coupon);
  EXPECT_EQ(sugar_offer.discount, 1_dollars);
  // The offered price already has the coupon taken off: 499 less 100 cents. A caller must not
  // subtract the discount again.
  EXPECT_EQ(sugar_offer.price, 399_cents);
  const PackageOffer lemon_offer = package_offer(tablet, lemons, lemons.packages[0]);
  EXPECT_FALSE(lemon_offer.coupon);
  EXPECT_EQ(std::vector<Cents>({lemon_offer.discount, lemon_offer.price}), std::vector<Cents>({0_cents, 275_cents}));
  EXPECT_EQ(package_offer(Tablet{}, sugar, sugar.packages[0]).price, 250_cents);
}

// An order is priced by itself: with 150 cents of cups waiting in the cart, 550 cents of cash
// still accepts an order of 550. The cart as a whole is weighed at checkout.
TEST(ShopRules, AnOrderIsWeighedAloneAgainstTheCash) {
  const ShopItem& lemons = CATALOGUE[0];
  const Package& dozen = lemons.packages[0];  // 12 lemons for $2.75
  struct Case {
    std::int64_t packages;
    Cents cash;
    OrderVerdict verdict;
    Cents total;
  };
  // The total is worked out even for a refused order, as in -3 * 275 = -825. The limit is on
  // single lemons, not packages: 8,333,333 dozens pass and one more is invalid, however much cash
  // there is. Cash is weighed before that limit, so INT64_MAX packages are refused for money.
  const Case cases[] = {
      {2, 25_dollars, OrderVerdict::accepted, 550_cents},
      {2, 550_cents, OrderVerdict::accepted, 550_cents},  // every cent may be spent
      {2, 549_cents, OrderVerdict::not_enough_money, 550_cents},
      {0, 25_dollars, OrderVerdict::invalid_amount, 0_cents},
      {-3, 25_dollars, OrderVerdict::invalid_amount, -825_cents},
      {largest_count / 12 + 1, largest_amount, OrderVerdict::invalid_amount, 2'291'666'850_cents},
      {largest_count / 12, largest_amount, OrderVerdict::accepted, 2'291'666'575_cents},
      {INT64_MAX, largest_amount, OrderVerdict::not_enough_money, Cents(INT64_MAX)},  // beyond what cents count
      {INT64_MIN, largest_amount, OrderVerdict::invalid_amount, Cents(INT64_MIN)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.packages << " dozens, cash " << c.cash.count());
    Game game;
    game.stand.cash = c.cash;
    game.stand.cart = {{"cups", 10, 150_cents}};  // not counted against the order
    const OrderQuote quote = quote_order(game, lemons, dozen, c.packages);
    EXPECT_EQ(quote.verdict, c.verdict);
    EXPECT_EQ(quote.total, c.total);
  }
}

TEST(ShopRules, TheCheckoutWeighsTheWholeCartWithItsShipping) {
  const std::vector<CartItem> cart = {{"lemons", 24, 550_cents}, {"cups", 100, 499_cents}};  // $10.49
  struct Case {
    std::vector<CartItem> cart;
    Cents fee, cash;
    CheckoutRefusal refusal;
    Cents total;
  };
  // An empty cart is charged no fee, so its total stays 0 even with 5 dollars of shipping. An
  // entry's last figure is the price of the whole entry, not of one unit: the two sugar entries of
  // five come to 10 + 20 = 30 cents.
  const Case cases[] = {
      {{}, 0_cents, 25_dollars, CheckoutRefusal::empty_cart, 0_cents},
      {{}, 5_dollars, 0_cents, CheckoutRefusal::empty_cart, 0_cents},  // the empty cart is named before the cash
      {cart, 0_cents, 25_dollars, CheckoutRefusal::none, 1049_cents},
      {cart, 0_cents, 1049_cents, CheckoutRefusal::none, 1049_cents},  // every cent may be spent
      {cart, 0_cents, 1048_cents, CheckoutRefusal::not_enough_money, 1049_cents},
      {cart, 5_dollars, 1549_cents, CheckoutRefusal::none, 1549_cents},
      {cart, 3_dollars, 1348_cents, CheckoutRefusal::not_enough_money, 1349_cents},  // the bill fits, not the fee
      {{{"sugar", 5, 10_cents}, {"sugar", 5, 20_cents}}, 0_cents, 30_cents, CheckoutRefusal::none, 30_cents},
      // A cart worth more than cents count (no save holds one) is worth the most
      // they count, not a wrapped-around debt that any cash pays.
      {std::vector<CartItem>(95'000, {"cups", 1, largest_amount}), 0_cents, largest_amount,
       CheckoutRefusal::not_enough_money, Cents(INT64_MAX)},
  };
  for (const auto& c : cases) {
    // Only the number of entries is traced, since printing the cart of 95,000 would bury the
    // failure.
    SCOPED_TRACE(testing::Message() << c.cart.size() << " entries, fee " << testing::PrintToString(c.fee)
                                    << ", cash " << testing::PrintToString(c.cash));
    Stand stand;
    stand.cart = c.cart, stand.cash = c.cash;
    const CheckoutQuote quote = quote_checkout(stand, c.fee);
    EXPECT_EQ(quote.refusal, c.refusal);
    EXPECT_EQ(quote.total, c.total);
  }
}

TEST(SaleRules, EachGlassIsBookedAndOnlyTheFirstTakesACup) {
  Stand stand;
  stand.cash = 2010_cents, stand.profits.today = 0_cents, stand.cups = 2, stand.lemons = 11;
  SellingDay day;
  day.sugar_cups = 9, day.lemons_per_gallon = 5, day.sugar_per_gallon = 2, day.price = 35_cents;
  // Mixing follows the stock check, as it takes the recipe's full amounts out of the stock.
  ASSERT_TRUE(gallon_in_stock(day, stand));
  mix_gallon(day, stand);
  // One gallon uses 5 of the 11 lemons and 2 of the 9 cups of sugar, and yields 8 glasses.
  EXPECT_EQ(std::vector<int>({stand.lemons, day.sugar_cups, day.glasses_left}), std::vector<int>({6, 7, 8}));

  sell_glass(day, stand);
  EXPECT_EQ(stand.cash, 2045_cents);
  EXPECT_EQ(std::vector<int>({stand.glasses_sold.today, stand.cups, day.glasses_left, day.sold, day.repeat_buyers}),
            std::vector<int>({1, 1, 7, 1, 0}));
  // A second glass is booked like the first, with another 35 cents and one glass less in the
  // gallon, but it goes into the same cup. The stand's stock stays at 1 cup, and the buyer is
  // counted as a repeat buyer.
  sell_second_glass(day, stand);
  EXPECT_EQ(stand.cash, 2080_cents);
  EXPECT_EQ(stand.profits.today, 70_cents);
  EXPECT_EQ(day.takings, 70_cents);
  EXPECT_EQ(std::vector<int>({stand.glasses_sold.today, stand.cups, day.glasses_left, day.sold, day.repeat_buyers}),
            std::vector<int>({2, 1, 6, 2, 1}));

  day.customers_to_come = 4;
  // A discouraged buyer also drives off one passer-by still to come, which takes the 4 down to 3.
  put_off_one(day);
  EXPECT_EQ(day.discouragers, 1);
  EXPECT_EQ(day.customers_to_come, 3);
}

TEST(SaleRules, AGallonNeedsItsRecipeAndACup) {
  struct Case {
    int lemons, sugar, cups;
    bool in_stock;
  };
  // The exact recipe is enough, and one lemon or one cup of sugar less is not. A single paper cup
  // will do for starting a gallon, but with none even plentiful fruit and sugar do not count.
  const Case cases[] = {{5, 2, 1, true}, {4, 2, 1, false}, {5, 1, 1, false}, {5, 2, 0, false}, {50, 20, 0, false}};
  SellingDay day;
  day.lemons_per_gallon = 5, day.sugar_per_gallon = 2;
  for (const auto& c : cases) {
    Stand stand;
    stand.lemons = c.lemons, stand.cups = c.cups;
    day.sugar_cups = c.sugar;
    EXPECT_EQ(gallon_in_stock(day, stand), c.in_stock) << c.lemons << "/" << c.sugar << "/" << c.cups;
  }
}

TEST(SaleRules, TheLastPasserByThenTheGallonThenTheCupsStopTheServing) {
  struct Case {
    int customers_to_come, gallon, cups;
    Serving next;
  };
  // The checks run in a fixed order, seen where several reasons hold at once: 0, 0, 0 reports the
  // customers and 3, 0, 0 the gallon. Customers and glasses can both fall to -1, so the rule has
  // to accept anything at or below zero, not only zero.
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
    Stand stand;
    stand.cups = c.cups;
    EXPECT_EQ(after_a_sale(day, stand), c.next) << c.customers_to_come << " to come, " << c.gallon << " in the gallon, "
                                            << c.cups << " cups";
  }
}

TEST(SaleRules, TheReportsLossesCountTheUnsoldTheDislikedAndTheScoffed) {
  struct Case {
    const char* day;
    int gallon, angry, scoff, repeat_buyers;
    Cents price;
    int unsold;
    std::int64_t lost_to_taste, repeat_business, lost_today;  // cents
  };
  // In the last row the price is 110 cents. Today's loss counts each unsold glass, angry buyer and
  // scoffer once: (5 + 2 + 1) * 110 = 880. The loss to taste counts an angry buyer twice, 2 * 2 *
  // 110 = 440, and repeat business is 3 * 110 = 330. A gallon at -1 reports 0 unsold, so it does
  // not reduce the loss.
  const Case cases[] = {
      {"rained out", 0, 0, 0, 0, 50_cents, 0, 0, 0, 0},
      {"a quiet day", 3, 0, 0, 0, 25_cents, 3, 0, 0, 75},
      {"a second glass from the last one", -1, 1, 2, 2, 50_cents, 0, 100, 100, 150},
      {"everything at once", 5, 2, 1, 3, 110_cents, 5, 440, 330, 880},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    SellingDay day;
    day.glasses_left = c.gallon, day.discouragers = c.angry, day.scoff = c.scoff, day.repeat_buyers = c.repeat_buyers;
    day.price = c.price;
    const SalesFigures f = sales_figures(day);
    EXPECT_EQ(f.unsold, c.unsold);
    EXPECT_EQ(f.lost_to_taste.count(), c.lost_to_taste);
    EXPECT_EQ(f.repeat_business.count(), c.repeat_business);
    EXPECT_EQ(f.lost_today.count(), c.lost_today);
  }
}

}  // namespace
}  // namespace zw
