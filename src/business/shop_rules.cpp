// SPDX-License-Identifier: MIT
#include "business/shop_rules.h"

#include <string>

#include "business/money.h"
#include "business/stand.h"

namespace zw {

bool coupon_applies(const ShopItem& item, const std::optional<Coupon>& sale) {
  return sale && sale->item == item.item;
}

double package_price(const ShopItem& item, const Package& package, const std::optional<Coupon>& sale) {
  return coupon_applies(item, sale) ? package.price - sale->discount : package.price;
}

double order_total(std::int64_t packages, double price) { return to_the_cent(static_cast<double>(packages) * price); }

OrderVerdict judge_order(std::int64_t packages, const Package& package, double total, double cash_on_hand) {
  if (cents(total) <= 0) return OrderVerdict::invalid_amount;
  if (cents(total) > cents(cash_on_hand)) return OrderVerdict::not_enough_money;
  if (packages > largest_count / package.quantity) return OrderVerdict::invalid_amount;
  return OrderVerdict::accepted;
}

double cart_worth(const std::vector<CartItem>& cart) {
  double worth = 0.0;
  for (const CartItem& entry : cart) worth += entry.cost;
  return to_the_cent(worth);
}

CheckoutVerdict judge_checkout(const std::vector<CartItem>& cart, double shipping_fee, double cash) {
  if (cart.empty()) return {CheckoutRefusal::empty_cart, 0.0};
  const double total = to_the_cent(cart_worth(cart) + shipping_fee);
  if (cents(total) > cents(cash)) return {CheckoutRefusal::not_enough_money, total};
  return {CheckoutRefusal::none, total};
}

}  // namespace zw
