// SPDX-License-Identifier: MIT
#include "business/sale_rules.h"

#include "business/money.h"

namespace zw {

int cups_of_sugar(int bags) { return bags * cups_of_sugar_per_bag; }

int bags_of_sugar(int cups) { return cups / cups_of_sugar_per_bag; }

bool gallon_in_stock(const SellingDay& day, const Stand& stand) {
  return stand.lemons >= day.lemons_per_gallon && day.sugar_cups >= day.sugar_per_gallon && stand.cups >= 1;
}

void mix_gallon(SellingDay& day, Stand& stand) {
  stand.lemons -= day.lemons_per_gallon;
  day.sugar_cups -= day.sugar_per_gallon;
  day.glasses_left = glasses_per_gallon;
}

namespace {
void book_glass(SellingDay& day, Stand& stand) {
  stand.glasses_sold.today += 1;
  // Cash and profits stop at the most a game holds, so the game can always be saved.
  stand.cash = held(stand.cash + day.price);
  stand.profits.today = held(stand.profits.today + day.price);
  day.glasses_left -= 1;
  day.sold += 1;
  day.takings += day.price;
}
}  // namespace

void sell_glass(SellingDay& day, Stand& stand) {
  book_glass(day, stand);
  stand.cups -= 1;
}

void sell_second_glass(SellingDay& day, Stand& stand) {
  book_glass(day, stand);
  day.repeat_buyers += 1;
}

void put_off_one(SellingDay& day) {
  day.discouragers += 1;
  day.customers_to_come -= 1;
}

Serving after_a_sale(const SellingDay& day, const Stand& stand) {
  if (day.customers_to_come < 1) return Serving::no_more_customers;
  if (day.glasses_left <= 0) return Serving::gallon_finished;
  if (stand.cups < 1) return Serving::out_of_cups;
  return Serving::keep_serving;
}

SalesFigures sales_figures(const SellingDay& d) {
  SalesFigures f;
  // A gallon overdrawn by a second glass leaves none.
  f.unsold = d.glasses_left > 0 ? d.glasses_left : 0;
  f.lost_to_taste = d.price * d.discouragers * 2;
  f.repeat_business = d.price * d.repeat_buyers;
  // The day's loss counts each discouraging buyer once, unlike the loss to taste.
  f.lost_today = d.price * f.unsold + d.price * d.discouragers + d.price * d.scoff;
  return f;
}

}  // namespace zw
