// SPDX-License-Identifier: MIT
#pragma once
// The shop's prices and verdicts, asked before anything changes: the shop
// screen tells them before the player decides, and the shop's actions judge
// by the same ones.
#include <cstdint>
#include <vector>

#include "business/game.h"
#include "business/shop_catalogue.h"

namespace zw {

// What one package costs today: the day's coupon lowers every package of its
// item, as often as bought.
struct PackageOffer {
  bool coupon = false;  // the day's coupon is for this item
  Cents discount;       // per package; none without the coupon
  Cents price;          // per package, the discount taken off
};
PackageOffer package_offer(const Tablet& tablet, const ShopItem& item, const Package& package);

enum class OrderVerdict { accepted, invalid_amount, not_enough_money, cart_full };
struct OrderQuote {
  OrderVerdict verdict = OrderVerdict::accepted;
  Cents total;  // the packages at today's price
};
// An order of packages weighed alone against the cash: the cart is paid only
// at the checkout, so an order need not leave room for what is already in it.
// Nothing or less costs nothing and is no order; more than the cash cannot be
// paid; no stand holds more than the largest count of anything, however rich;
// a cart of the largest number of entries takes no more.
OrderQuote quote_order(const Game& game, const ShopItem& item, const Package& package, std::int64_t packages);

// What the cart's entries cost together, before shipping (0 when empty).
Cents cart_worth(const std::vector<CartItem>& cart);

enum class CheckoutRefusal { none, empty_cart, not_enough_money };
struct CheckoutQuote {
  CheckoutRefusal refusal = CheckoutRefusal::none;
  Cents subtotal;  // the cart's worth
  Cents shipping_fee;
  Cents total;  // the cart and the shipping fee
};
// The checkout weighs the whole cart: an empty cart is no order, and the cart
// with its shipping fee must be paid from the cash. Before the shipping is
// chosen the screen asks with no fee.
CheckoutQuote quote_checkout(const Stand& stand, Cents shipping_fee);

}  // namespace zw
