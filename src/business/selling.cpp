// SPDX-License-Identifier: MIT
#include "business/selling.h"

#include <algorithm>
#include <cmath>

#include "business/money.h"
#include "business/places.h"

namespace zw {

bool out_of_supplies(const Stand& stand) { return stand.cups <= 0 || stand.sugar_bags <= 0 || stand.lemons <= 0; }

namespace {
bool valid_recipe_amount(std::int64_t amount, int in_stock) { return amount >= 1 && amount <= in_stock; }
bool valid_price(Cents price) { return price >= 5_cents && price <= 2_dollars; }

SetUpRefusal judge_plan(const Stand& stand, const SellingPlan& plan) {
  if (out_of_supplies(stand)) return SetUpRefusal::out_of_supplies;
  if (std::find(PLACES.begin(), PLACES.end(), plan.place) == PLACES.end()) return SetUpRefusal::unknown_place;
  if (const SetUpRefusal r = judge_lemons_per_gallon(stand, plan.lemons_per_gallon); r != SetUpRefusal::none) return r;
  if (const SetUpRefusal r = judge_sugar_per_gallon(stand, plan.sugar_per_gallon); r != SetUpRefusal::none) return r;
  if (!valid_price(plan.price)) return SetUpRefusal::invalid_price;
  return SetUpRefusal::none;
}
}  // namespace

SetUpRefusal judge_lemons_per_gallon(const Stand& stand, std::int64_t lemons) {
  return valid_recipe_amount(lemons, stand.lemons) ? SetUpRefusal::none : SetUpRefusal::invalid_lemons;
}

SetUpRefusal judge_sugar_per_gallon(const Stand& stand, std::int64_t cups_of_sugar_used) {
  return valid_recipe_amount(cups_of_sugar_used, cups_of_sugar(stand.sugar_bags)) ? SetUpRefusal::none
                                                                                   : SetUpRefusal::invalid_sugar;
}

std::optional<Cents> glass_price(double typed_price) {
  if (!std::isfinite(typed_price)) return std::nullopt;
  const Cents price = nearest_cents(typed_price);
  if (!valid_price(price)) return std::nullopt;
  return price;
}

OpenedStand open_stand(const Game& game, const SellingPlan& plan, RandomSource& random) {
  const Stand& stand = game.stand;
  const Tablet& tablet = game.tablet;
  OpenedStand opened{judge_plan(stand, plan), {}};
  if (opened.refusal != SetUpRefusal::none) return opened;
  SellingDay& day = opened.day;
  day.place = plan.place;
  day.lemons_per_gallon = static_cast<int>(plan.lemons_per_gallon);
  day.sugar_per_gallon = static_cast<int>(plan.sugar_per_gallon);
  day.price = plan.price;

  const int base = random.between(5, 14);
  day.weather_bonus = tablet.daily_weather == Weather::hot ? random.between(5, 9) : 0;
  // From one poster on, the range posters .. 3 * posters - 1 is never empty.
  day.advert_bonus = stand.posters > 0 ? random.between(stand.posters, 3 * stand.posters - 1) : 0;
  for (const LocalEvent& e : tablet.event_list)
    if (e.place == day.place) day.event_bonus = random.between(10, 19);
  day.customers_to_come = base + day.advert_bonus + day.weather_bonus + day.event_bonus + 1;
  day.all_customers = day.customers_to_come;
  return opened;
}

namespace {

// One visit: a passer-by tests the price, another buys, tastes and may buy again.
Visit visit(SellingDay& day, Stand& stand, RandomSource& random) {
  Visit v;
  // A scoff never stops this visit's sale nor lowers the count.
  const PasserBy passer(random);
  if (passer.scoffs(day.price, random)) {
    day.scoff += 1;
    v.scoffer = passer.name;
  }

  const PasserBy buyer(random);
  v.buyer = buyer.name;
  sell_glass(day, stand);
  v.tasted = buyer.taste(day, stand.difficulty, stand.speed_play, random);
  if (v.tasted.taste == Taste::puts_off) {
    put_off_one(day);
  } else if (v.tasted.taste == Taste::second_glass) {
    sell_second_glass(day, stand);
  }

  v.next = after_a_sale(day, stand);
  if (v.next == Serving::keep_serving && !stand.speed_play) v.pause_ms = random.between(1000, 4999);
  return v;
}

Serving serve_gallon(SellingDay& day, Stand& stand, Gallon& gallon, RandomSource& random) {
  while (day.customers_to_come > 0) {
    day.customers_to_come -= 1;
    gallon.visits.push_back(visit(day, stand, random));
    const Serving next = gallon.visits.back().next;
    if (next != Serving::keep_serving) return next;
  }
  return Serving::no_more_customers;
}

DayEnding sell_gallons(SellingDayResult& result, Stand& stand, const Tablet& tablet, RandomSource& random) {
  SellingDay& day = result.day;
  for (;;) {
    if (tablet.raining) return DayEnding::rained_out;
    if (!gallon_in_stock(day, stand)) return DayEnding::out_of_supplies;
    mix_gallon(day, stand);
    Gallon& gallon = result.gallons.emplace_back();
    switch (serve_gallon(day, stand, gallon, random)) {
      case Serving::keep_serving:
      case Serving::gallon_finished: break;
      case Serving::no_more_customers: return DayEnding::no_more_customers;
      case Serving::out_of_cups: return DayEnding::out_of_cups;
    }
  }
}

}  // namespace

SellingDayResult sell_the_day(Game& game, SellingDay day, RandomSource& random) {
  Stand& stand = game.stand;
  SellingDayResult result;
  result.day = std::move(day);
  result.day.sugar_cups = cups_of_sugar(stand.sugar_bags);
  result.ending = sell_gallons(result, stand, game.tablet, random);
  stand.sugar_bags = bags_of_sugar(result.day.sugar_cups);
  stand.profits.today = held(result.day.price * result.day.sold);
  return result;
}

}  // namespace zw
