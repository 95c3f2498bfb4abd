// SPDX-License-Identifier: MIT
#include "business/sale_rules.h"

#include "state/money.h"

namespace zw {

bool gallon_in_stock(const SellingDay& day, const Stand& p) {
  return p.lemons >= day.lemons_per_gallon && p.sugar >= day.sugar_per_gallon && p.cups >= 1;
}

void mix_gallon(SellingDay& day, Stand& p) {
  p.lemons -= day.lemons_per_gallon;
  p.sugar -= day.sugar_per_gallon;
  day.gallon = glasses_per_gallon;
}

namespace {
void book_glass(SellingDay& day, Stand& p) {
  p.glasses_sold.today += 1;
  p.cash = to_the_cent(p.cash + day.price);
  p.profits.today = to_the_cent(p.profits.today + day.price);
  day.gallon -= 1;
  day.sold += 1;
  day.net += day.price;
}
}  // namespace

void sell_glass(SellingDay& day, Stand& p) {
  book_glass(day, p);
  p.cups -= 1;
}

void sell_second_glass(SellingDay& day, Stand& p) {
  book_glass(day, p);
  day.repeat_buyers += 1;
}

void put_off_one(SellingDay& day) {
  day.angry += 1;
  day.total_customers -= 1;
}

Serving after_a_sale(const SellingDay& day, const Stand& p) {
  if (day.total_customers < 1) return Serving::no_more_customers;
  if (day.gallon <= 0) return Serving::gallon_finished;
  if (p.cups < 1) return Serving::out_of_cups;
  return Serving::keep_serving;
}

SalesFigures sales_figures(const SellingDay& d) {
  SalesFigures f;
  // A gallon overdrawn by a second glass leaves none.
  f.unsold = d.gallon > 0 ? d.gallon : 0;
  f.lost_to_taste = d.angry * d.price * 2;
  f.repeat_business = d.repeat_buyers * d.price;
  // The day's loss counts each discouraging buyer once, unlike the loss to taste.
  f.lost_today = f.unsold * d.price + d.angry * d.price + d.scoff * d.price;
  return f;
}

}  // namespace zw
