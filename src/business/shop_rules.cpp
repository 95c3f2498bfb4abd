// SPDX-License-Identifier: MIT
#include "business/shop_rules.h"

namespace zw {

PackageOffer package_offer(const Tablet& tablet, const ShopItem& item, const Package& package) {
  const bool coupon = tablet.sale && tablet.sale->item == item.item;
  const Cents discount = coupon ? tablet.sale->discount : 0_cents;
  return {coupon, discount, package.price - discount};
}

OrderQuote quote_order(const Game& game, const ShopItem& item, const Package& package, std::int64_t packages) {
  // A typed count of packages may be any 64-bit number; beyond what cents count
  // the order costs the most they hold, which no stand can pay.
  const Cents total = package_offer(game.tablet, item, package).price * packages;
  if (game.stand.cart.size() >= largest_cart) return {OrderVerdict::cart_full, total};
  if (total <= 0_cents) return {OrderVerdict::invalid_amount, total};
  if (total > game.stand.cash) return {OrderVerdict::not_enough_money, total};
  if (packages > largest_count / package.quantity) return {OrderVerdict::invalid_amount, total};
  return {OrderVerdict::accepted, total};
}

Cents cart_worth(const std::vector<CartItem>& cart) {
  Cents worth;
  for (const CartItem& entry : cart) worth += entry.cost;
  return worth;
}

CheckoutQuote quote_checkout(const Stand& stand, Cents shipping_fee) {
  CheckoutQuote quote{CheckoutRefusal::none, cart_worth(stand.cart), shipping_fee, cart_worth(stand.cart) + shipping_fee};
  if (stand.cart.empty())
    quote = {CheckoutRefusal::empty_cart, 0_cents, shipping_fee, 0_cents};
  else if (quote.total > stand.cash)
    quote.refusal = CheckoutRefusal::not_enough_money;
  return quote;
}

}  // namespace zw
