// SPDX-License-Identifier: MIT
#pragma once
// The working values of one selling day and its bookkeeping: the gallon, each
// glass sold, the cups, and when serving stops. These count only; the selling
// day speaks.
#include <string>

#include "business/stand.h"

namespace zw {

struct SellingDay {
  std::string place;
  int lemons_per_gallon = 0;
  int sugar_per_gallon = 0;  // cups of sugar
  Cents price;               // a glass

  int weather_bonus = 0;
  int advert_bonus = 0;
  int event_bonus = 0;        // a local event at the chosen place
  int customers_to_come = 0;  // passers-by still to come
  int all_customers = 0;      // as drawn, for the report

  int sugar_cups = 0;    // the stock's sugar in cups, while selling
  int glasses_left = 0;  // in the current gallon
  int sold = 0;          // second glasses included
  Cents takings;
  int scoff = 0;
  int discouragers = 0;  // buyers who disliked the taste and put one more off
  int repeat_buyers = 0;
};

inline constexpr int glasses_per_gallon = 8;
inline constexpr int cups_of_sugar_per_bag = 3;

// The sugar is bought and kept in bags but measured in cups while selling;
// these two are the only conversions. Cups left short of a bag are lost.
int cups_of_sugar(int bags);
int bags_of_sugar(int cups);

// A whole gallon's lemons and sugar, and a cup for its first buyer.
bool gallon_in_stock(const SellingDay& day, const Stand& stand);
// The gallon's lemons and sugar taken from the stock: a full gallon to sell.
void mix_gallon(SellingDay& day, Stand& stand);

// A glass sold to a passer-by: the cash and the day's profits, a
// cup and a glass from the gallon.
void sell_glass(SellingDay& day, Stand& stand);
// The same buyer's second glass, poured into the same cup.
void sell_second_glass(SellingDay& day, Stand& stand);
// A buyer who did not like the taste puts one passer-by still to come off.
void put_off_one(SellingDay& day);

enum class Serving { keep_serving, gallon_finished, no_more_customers, out_of_cups };
// What follows a sale: the last passer-by ends the day first, then an empty
// gallon (a second glass from the last one takes it below zero), then the
// cups, since nobody is served without one.
Serving after_a_sale(const SellingDay& day, const Stand& stand);

// The figures of the day's sales report.
struct SalesFigures {
  int unsold = 0;                // glasses left in the last gallon, poured away
  Cents lost_to_taste;    // each buyer who disliked it and the one put off
  Cents repeat_business;  // the second glasses
  Cents lost_today;       // the unsold glasses, the dislikes and the scoffs
};
SalesFigures sales_figures(const SellingDay& day);

}  // namespace zw
