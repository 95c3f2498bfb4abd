// SPDX-License-Identifier: MIT
// The business's formulas, each a table: the day's customers with the hot
// weather's bonus, the sugar's bags and cups, and the goal test.
#include <gtest/gtest.h>

#include "business/goal_rules.h"
#include "business/places.h"
#include "business/selling.h"
#include "sim/print_cents.h"
#include "sim/queued_random.h"

namespace zw::test {
namespace {

// Enough of everything for a day at five lemons and two cups of sugar a gallon.
Game stocked_game() {
  Game game;
  game.stand.lemons = 5, game.stand.sugar_bags = 1, game.stand.cups = 1;
  return game;
}

SellingDay opened_day(const Game& game, RandomSource& random) {
  const OpenedStand opened = open_stand(game, {"The park", 5, 2, 50_cents}, random);
  EXPECT_EQ(opened.refusal, SetUpRefusal::none);
  return opened.day;
}

TEST(CustomerCount, ABaseThePostersAndAnEventAtThePlaceAddUpWithOneMore) {
  struct Case {
    const char* name;
    int posters;
    const char* event_place;  // the day's local event
    std::vector<int> draws;
    std::vector<std::string> asked;
    int advert, event, total;
  };
  const Case cases[] = {
      {"the base alone, and one more", 0, "The school", {5}, {"5..14"}, 0, 0, 6},
      {"the highest base", 0, "The school", {14}, {"5..14"}, 0, 0, 15},
      {"one poster brings one", 1, "The school", {5, 1}, {"5..14", "1..2"}, 1, 0, 7},
      {"ten posters bring 10 to 29", 10, "The school", {7, 29}, {"5..14", "10..29"}, 29, 0, 37},
      {"an event at the place", 0, "The park", {5, 19}, {"5..14", "10..19"}, 0, 19, 25},
      {"posters and an event, in that order", 2, "The park", {9, 5, 10}, {"5..14", "2..5", "10..19"}, 5, 10, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game game = stocked_game();
    game.tablet.daily_weather = Weather::sunny;
    game.stand.posters = c.posters;
    game.tablet.event_list = {{c.event_place, "An event."}};
    QueuedRandom random(c.draws);
    const SellingDay day = opened_day(game, random);
    EXPECT_EQ(random.asked, c.asked);
    EXPECT_EQ(std::vector<int>({day.weather_bonus, day.advert_bonus, day.event_bonus}),
              std::vector<int>({0, c.advert, c.event}));
    EXPECT_EQ(day.customers_to_come, c.total);
    EXPECT_EQ(day.all_customers, c.total);
    EXPECT_EQ(day.place, "The park");
  }
}

TEST(CustomerCount, OnlyHotWeatherBringsABonusOfFiveToNine) {
  struct Case {
    Weather weather;
    std::vector<int> draws;
    int bonus;
  };
  const Case cases[] = {{Weather::cloudy, {5}, 0},
                        {Weather::sunny, {5}, 0},
                        {Weather::stormy, {5}, 0},
                        {Weather::hot, {5, 5}, 5},
                        {Weather::hot, {5, 9}, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(weather_word(c.weather));
    Game game = stocked_game();
    game.tablet.daily_weather = c.weather;
    QueuedRandom random(c.draws);
    const SellingDay day = opened_day(game, random);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(day.weather_bonus, c.bonus);
    EXPECT_EQ(day.customers_to_come, 5 + c.bonus + 1);
  }
}

TEST(Sugar, ABagIsThreeCupsAndCupsShortOfABagAreLost) {
  struct Case {
    int bags, cups;
  };
  for (const Case c : {Case{0, 0}, Case{1, 3}, Case{5, 15}, Case{largest_count, 3 * largest_count}}) {
    EXPECT_EQ(cups_of_sugar(c.bags), c.cups);
    EXPECT_EQ(bags_of_sugar(c.cups), c.bags);
  }
  for (const Case c : {Case{0, 2}, Case{1, 4}, Case{1, 5}, Case{4, 14}}) EXPECT_EQ(bags_of_sugar(c.cups), c.bags);
}

TEST(GoalTest, TheGoalIsMetWithBothFiguresAboveItAndMissedWithBothShortAtTheDeadline) {
  struct Case {
    int day;
    Cents cash, profit;
    Outcome outcome;
  };
  const Case cases[] = {
      {12, 21000_cents, 20100_cents, Outcome::won},     // early
      {30, 20000_cents, 25000_cents, Outcome::won},     // cash exactly the amount
      {45, 30000_cents, 20050_cents, Outcome::won},     // after the deadline
      {30, 20000_cents, 19900_cents, Outcome::lost},    // the first day it can be lost
      {31, 1000_cents, 0_cents, Outcome::lost},
      {29, 1000_cents, 0_cents, Outcome::goes_on},    // not lost before the deadline
      {30, 50000_cents, 20000_cents, Outcome::goes_on}, // profit exactly the amount
      {30, 10000_cents, 20000_cents, Outcome::goes_on},
      {35, 26000_cents, 18000_cents, Outcome::goes_on}, // profit too low to win, cash too high to lose
      {35, 15000_cents, 21000_cents, Outcome::goes_on}, // cash too low to win, profit too high to lose
      {30, 20001_cents, 1000_cents, Outcome::goes_on},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    Stand stand;
    stand.goal = Goal{200_dollars, 30};
    stand.day = c.day, stand.cash = c.cash, stand.profits.overall = c.profit;
    EXPECT_EQ(judge_goal(stand), c.outcome) << testing::PrintToString(c.cash) << " " << testing::PrintToString(c.profit);
  }
  Stand unset;
  EXPECT_EQ(judge_goal(unset), Outcome::goes_on);
}

}  // namespace
}  // namespace zw::test
