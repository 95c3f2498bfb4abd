// SPDX-License-Identifier: MIT
#include "business/shop_actions.h"

#include "business/day_change.h"

namespace zw {

OrderQuote add_to_cart(Game& game, const ShopItem& item, const Package& package, std::int64_t packages) {
  const OrderQuote quote = quote_order(game, item, package, packages);
  if (quote.verdict != OrderVerdict::accepted) return quote;
  game.stand.cart.push_back({item.item, static_cast<int>(packages) * package.quantity, quote.total});
  return quote;
}

bool remove_from_cart(Game& game, std::size_t entry) {
  std::vector<CartItem>& cart = game.stand.cart;
  if (entry >= cart.size()) return false;
  cart.erase(cart.begin() + static_cast<std::ptrdiff_t>(entry));
  return true;
}

CheckedOut check_out(Game& game, const Shipping& shipping) {
  Stand& stand = game.stand;
  CheckedOut result;
  result.bill = quote_checkout(stand, shipping.fee);
  if (result.bill.refusal != CheckoutRefusal::none) return result;
  stand.cash -= result.bill.total;
  // One checkout makes all pending orders, so they replace any earlier list.
  std::vector<Order> placed;
  for (const CartItem& entry : stand.cart)
    placed.push_back({stand.day + shipping.days_ahead, entry.item, entry.quantity, entry.cost});
  game.tablet.orders = std::move(placed);
  stand.cart = {};
  result.delivered = receive_due_orders(game);
  return result;
}

}  // namespace zw
