// SPDX-License-Identifier: MIT
#pragma once
// The shop's two actions: an order into the cart, and the cart checked out
// into pending orders. Each judges first; a refusal leaves the records as
// they were.
#include <cstdint>
#include <vector>

#include "business/game.h"
#include "business/shop_catalogue.h"
#include "business/shop_rules.h"

namespace zw {

// Adds packages of an item at today's price, weighed alone against the cash
// on hand when the shopping began.
OrderVerdict add_to_cart(Game& game, const ShopItem& item, const Package& package, std::int64_t packages,
                         double cash_on_hand);

struct CheckedOut {
  CheckoutVerdict verdict;
  std::vector<Order> delivered;  // same-day orders, already in the stock
};

// Pays the cart and its shipping, turns the cart into the pending orders
// (replacing any earlier list) and takes in what arrives today.
CheckedOut check_out(Game& game, const Shipping& shipping);

}  // namespace zw
