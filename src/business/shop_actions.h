// SPDX-License-Identifier: MIT
#pragma once
// The shop's actions: an order into the cart, an entry taken out of it, and
// the cart checked out into pending orders. Each judges the whole move first;
// a refusal leaves the records as they were.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "business/game.h"
#include "business/shop_catalogue.h"
#include "business/shop_rules.h"

namespace zw {

// Adds packages of an item at today's price, as quote_order judges them.
OrderQuote add_to_cart(Game& game, const ShopItem& item, const Package& package, std::int64_t packages);

// Takes the cart's entry at that place (from 0) out; false when there is none.
bool remove_from_cart(Game& game, std::size_t entry);

struct CheckedOut {
  CheckoutQuote bill;
  std::vector<Order> delivered;  // same-day orders, already in the stock
};

// Pays the cart and its shipping, turns the cart into the pending orders
// (replacing any earlier list) and takes in what arrives today.
CheckedOut check_out(Game& game, const Shipping& shipping);

}  // namespace zw
