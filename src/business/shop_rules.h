// SPDX-License-Identifier: MIT
#pragma once
// The shop's prices and refusals. They decide before anything changes, so a
// refused order leaves the cart and the cash as they were.
#include <cstdint>
#include <optional>
#include <vector>

#include "business/shop_catalogue.h"
#include "business/stand.h"
#include "business/tablet.h"

namespace zw {

// What one package costs today: the day's coupon lowers every package of its
// item, as often as bought.
double package_price(const ShopItem& item, const Package& package, const std::optional<Coupon>& sale);
bool coupon_applies(const ShopItem& item, const std::optional<Coupon>& sale);

// What a number of packages costs, to the cent.
double order_total(std::int64_t packages, double price);

enum class OrderVerdict { accepted, invalid_amount, not_enough_money };
// Nothing or less costs nothing and is no order; more than the cash on hand
// cannot be paid; no stand holds more than the largest count of anything,
// however rich.
OrderVerdict judge_order(std::int64_t packages, const Package& package, double total, double cash_on_hand);

// What the cart's entries cost together, before shipping (0 when empty).
double cart_worth(const std::vector<CartItem>& cart);

enum class CheckoutRefusal { none, empty_cart, not_enough_money };
struct CheckoutVerdict {
  CheckoutRefusal refusal = CheckoutRefusal::none;
  double total = 0.0;  // the cart and the shipping fee, to the cent
};
// The checkout weighs the whole cart: an empty cart is no order, and the cart
// with its shipping fee must be paid from the cash. The screen asks this
// once before the shipping is chosen (a fee of 0) and once after.
CheckoutVerdict judge_checkout(const std::vector<CartItem>& cart, double shipping_fee, double cash);

}  // namespace zw
