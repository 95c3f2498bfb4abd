#pragma once
// The working values of one selling day, and the report spoken at its end.
#include <string>
#include <vector>

#include "state/game.h"

namespace zw {


struct SellingDay {
  std::string place;
  int lemons_per_gallon = 0;
  int sugar_per_gallon = 0;  // cups of sugar
  double price = 0.0;        // dollars per glass

  int weather_bonus = 0;
  int advert_bonus = 0;
  int loc_bonus = 0;
  int total_customers = 0;  // still to come
  int all_customers = 0;    // as drawn, for the report

  int gallon = 0;  // glasses left in the current gallon
  int sold = 0;    // second glasses included
  double net = 0.0;
  int scoff = 0;
  int angry = 0;
  int repeat_buyers = 0;
};

// The report's messages in order, for the day as it ended.
std::vector<std::string> sales_report(const SellingDay& day, const Stand& p, const Tablet& t);

// The selling day from the place to the report; it ends the day.
[[noreturn]] void selling_day(Game& game);
// The place menu: gives the chosen place.
std::string choose_place();

}  // namespace zw
