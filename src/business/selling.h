// SPDX-License-Identifier: MIT
#pragma once
// The selling day as actions: the set-up's checks, the day's customers drawn
// at the chosen place, then the whole day sold at once. The result says every
// visit and the day's figures; the selling day screen speaks it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "business/game.h"
#include "business/passers_by.h"
#include "business/random_source.h"
#include "business/sale_rules.h"

namespace zw {

// The set-up's checks, asked as the player answers each question; opening
// the stand checks them all again.
enum class SetUpRefusal { none, out_of_supplies, invalid_lemons, invalid_sugar, invalid_price, unknown_place };

// Nothing to sell with: no cups, no sugar or no lemons.
bool out_of_supplies(const Stand& stand);
// Lemons or cups of sugar per gallon: from one to what the stock holds.
SetUpRefusal judge_lemons_per_gallon(const Stand& stand, std::int64_t lemons);
SetUpRefusal judge_sugar_per_gallon(const Stand& stand, std::int64_t cups_of_sugar);
// The price of a glass from the number the player typed in dollars, kept to
// the nearest cent (1.004 sells at $1.00); none unless it lies from $0.05 to
// $2.00. Infinity and not-a-number never do.
std::optional<Cents> glass_price(double typed_price);

// The place, the recipe and the price the player settled on.
struct SellingPlan {
  std::string place;  // one of PLACES
  std::int64_t lemons_per_gallon = 0;
  std::int64_t sugar_per_gallon = 0;  // cups
  Cents price;
};

struct OpenedStand {
  SetUpRefusal refusal = SetUpRefusal::none;
  SellingDay day;  // when opened
};

// Checks the whole plan against the stock; then draws the day's customers at
// the plan's place: a base count, the hot weather, the posters and an event
// there, in that order. The records do not change either way.
OpenedStand open_stand(const Game& game, const SellingPlan& plan, RandomSource& random);

// One visit: a passer-by who may scoff at the price, then a buyer.
struct Visit {
  std::optional<std::string> scoffer;  // walked away from the price
  std::string buyer;
  TasteTest tasted;
  Serving next = Serving::keep_serving;
  std::optional<int> pause_ms;  // before the next visit, outside speed play
};

struct Gallon {
  std::vector<Visit> visits;
};

// Out of supplies: not enough for another gallon; out of cups: in the middle of one.
enum class DayEnding { rained_out, out_of_supplies, out_of_cups, no_more_customers };

struct SellingDayResult {
  std::vector<Gallon> gallons;
  DayEnding ending = DayEnding::no_more_customers;
  SellingDay day;  // the day's figures as it ended
};

// Sells gallon after gallon until the rain, the supplies or the customers end
// it, then books the day's profit. The stock never goes below zero; the sugar
// is measured in cups meanwhile, and cups short of a bag are lost.
SellingDayResult sell_the_day(Game& game, SellingDay day, RandomSource& random);

}  // namespace zw
