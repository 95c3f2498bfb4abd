// SPDX-License-Identifier: MIT
// The selling day: the place, the recipe and the price, then the day's
// passers-by one by one, the report and the end of the day.
#include "business/selling_day.h"

#include <cmath>
#include <optional>

#include "business/customer.h"
#include "business/day_cycle.h"
#include "state/money.h"
#include "business/places.h"
#include "input/list_menu.h"
#include "input/text_box.h"
#include "input/transitions.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"

namespace zw {

namespace {

constexpr int cups_of_sugar_per_bag = 3;

bool out_of_supplies(const Stand& p) { return p.cups <= 0 || p.sugar <= 0 || p.lemons <= 0; }

bool whole_amount_in(std::int64_t amount, int most) { return amount >= 1 && amount <= most; }

void refuse(const std::string& message) {
  play_error_sound();
  speak_lines(message);
}

// Asks until the price lies from $0.05 to $2.00 to the cent; infinity and
// not-a-number never do. The price is kept to the cent: 1.004 sells at $1.00.
double ask_price() {
  for (;;) {
    speak_lines(std::string("How much will you charge per glass?"));
    double price = ask_decimal_number("How much will you charge per glass? Enter a value between $.05 and $2.00");
    if (std::isfinite(price) && cents(price) >= cents(0.05) && cents(price) <= cents(2.00)) return to_the_cent(price);
    refuse("invalid price. Please try again.");
  }
}

// The place, recipe and price the player settles on; nothing when the set-up
// has to start over. Lacking supplies and Escape go to the main menu.
std::optional<SellingDay> set_up(Stand& p) {
  const int lemons = p.lemons;
  const int sugar_cups = p.sugar * cups_of_sugar_per_bag;
  speak_lines("You have " + std::to_string(lemons) + " lemons, " + std::to_string(sugar_cups) +
             " cups of sugar and " + std::to_string(p.cups) + " disposable cups.");
  speak_lines(std::string("You have unlimited water and ice thanks to the holding tank and built-in ice machine!"));
  if (out_of_supplies(p)) {
    refuse("you do not have enough supplies to make lemonade.");
    throw GoToMainMenu{};
  }

  SellingDay day;
  speak_lines(std::string("Where in town do you wish to do business today?"));
  day.place = choose_place();

  const std::int64_t lemons_per_gallon = ask_whole_number("How many lemons will you use per gallon of lemonade?");
  if (!whole_amount_in(lemons_per_gallon, lemons)) {
    refuse("Invalid amount.");
    return std::nullopt;
  }
  day.lemons_per_gallon = static_cast<int>(lemons_per_gallon);
  const std::int64_t sugar_per_gallon = ask_whole_number("How many cups of sugar will you use per gallon of lemonade?");
  if (!whole_amount_in(sugar_per_gallon, sugar_cups)) {
    refuse("Invalid amount.");
    return std::nullopt;
  }
  day.sugar_per_gallon = static_cast<int>(sugar_per_gallon);

  day.price = ask_price();
  if (ask_yes_or_no("Are you sure you want to sell lemonade at " + format_cash(day.price) + "?") != 1) {
    speak_lines(std::string("Ok, Let's start over."));
    return std::nullopt;
  }
  return day;
}

// The day's customers: a base count, the hot weather, the posters and an
// event at the chosen place.
void draw_customers(SellingDay& day, const Stand& p, const Tablet& t) {
  const int base = io().random.between(5, 14);
  day.weather_bonus = t.daily_weather == Weather::hot ? io().random.between(5, 9) : 0;
  // From one poster on, the range posters .. 3 * posters - 1 is never empty.
  day.advert_bonus = p.posters > 0 ? io().random.between(p.posters, 3 * p.posters - 1) : 0;
  day.loc_bonus = 0;
  for (const LocalEvent& e : t.event_list)
    if (e.place == day.place) day.loc_bonus = io().random.between(10, 19);
  day.total_customers = base + day.advert_bonus + day.weather_bonus + day.loc_bonus + 1;
  day.all_customers = day.total_customers;
}

void rained_out() {
  io().audio.stop_effects();  // the music plays on
  play_effect(sounds().thunder, 0.125, 0.125);
  io().clock.sleep_ms(3000);
  io().input.discard_events();
  speak_lines(std::string("Oh no! It is raining. You will not sell any lemonade today."));
  press_any_key();
  io().audio.stop_effects();
}

void make_gallon(SellingDay& day, Stand& p) {
  mix_gallon(day, p);
  speak_lines("You prepare a gallon of lemonade using water, ice, " + std::to_string(day.lemons_per_gallon) +
             " lemons and " + std::to_string(day.sugar_per_gallon) + " cups of sugar.");
  if (p.speed_play) speak_lines(std::string("People come and they go, but you do not pay close attention."));
}

// One passer-by tests the price, another buys, tastes and may buy again.
Serving serve_gallon(SellingDay& day, Stand& p) {
  const bool speed_play = p.speed_play;
  while (day.total_customers > 0) {
    day.total_customers -= 1;
    // A scoff never stops this visit's sale nor lowers the count.
    day.scoff += customer(p).scoff_check(day.price);

    const customer buyer(p);
    if (!speed_play) {
      speak_lines("You sell a glass of lemonade to " + buyer.name);
      play_effect(sounds().money_sound, 1, 1);
      speak_lines("You earned " + format_cash(day.price) + "!");
    }
    sell_glass(day, p);

    const Taste taste = buyer.like_check(day.lemons_per_gallon, day.sugar_per_gallon);
    if (taste == Taste::puts_off) {
      put_off_one(day);
    } else if (taste == Taste::second_glass) {
      sell_second_glass(day, p);
      if (!speed_play) {
        play_effect(sounds().money_sound, 1, 1);
        speak_lines("You earned an additional " + format_cash(day.price) + "!");
      }
    }

    const Serving next = after_a_sale(day, p);
    if (next == Serving::no_more_customers) {
      speak_lines(std::string("Hmm, it doesn't look like any more customers are showing up today."));
      press_any_key();
    }
    if (next != Serving::keep_serving) return next;
    if (!speed_play) io().clock.sleep_ms(io().random.between(1000, 4999));
  }
  return Serving::no_more_customers;
}

void ran_out_of_supplies() {
  speak_lines(std::string("You ran out of supplies!"));
  press_any_key();
}

// Gallon after gallon until the rain, the supplies or the customers end it.
// The stock never goes below zero.
void sell(SellingDay& day, Stand& p, const Tablet& t) {
  for (;;) {
    io().clock.sleep_ms(50);
    if (t.raining) {
      rained_out();
      return;
    }
    if (!gallon_in_stock(day, p)) return ran_out_of_supplies();
    make_gallon(day, p);
    switch (serve_gallon(day, p)) {
      case Serving::keep_serving:
      case Serving::gallon_finished: break;
      case Serving::no_more_customers: return;
      case Serving::out_of_cups: return ran_out_of_supplies();
    }
  }
}

}  // namespace

std::string choose_place() {
  return PLACES[static_cast<std::size_t>(list_menu(PLACES, true, std::nullopt) - 1)];
}

void selling_day(Game& game) {
  Stand& p = game.stand;
  const Tablet& t = game.tablet;
  std::optional<SellingDay> chosen;
  while (!chosen) chosen = set_up(p);
  SellingDay& day = *chosen;
  draw_customers(day, p, t);

  speak_lines("Ok " + p.name + ", it's time to sell some lemonade!");
  press_any_key();
  play_random_track();
  // The sugar is counted in cups while selling; bags again at the end.
  p.sugar *= cups_of_sugar_per_bag;

  sell(day, p, t);

  p.sugar /= cups_of_sugar_per_bag;  // a cup or two left over is lost
  for (const std::string& line : sales_report(day, p, t)) speak_lines(line);
  p.profits.today = to_the_cent(day.price * day.sold);
  press_any_key();
  end_day(game);
}

}  // namespace zw
