// SPDX-License-Identifier: MIT
#include "business/shop_actions.h"

#include "business/day_change.h"
#include "business/money.h"

namespace zw {

OrderVerdict add_to_cart(Game& game, const ShopItem& item, const Package& package, std::int64_t packages,
                         double cash_on_hand) {
  const double total = order_total(packages, package_price(item, package, game.tablet.sale));
  const OrderVerdict verdict = judge_order(packages, package, total, cash_on_hand);
  if (verdict != OrderVerdict::accepted) return verdict;
  game.stand.cart.push_back({item.item, static_cast<int>(packages) * package.quantity, total});
  return verdict;
}

CheckedOut check_out(Game& game, const Shipping& shipping) {
  Stand& stand = game.stand;
  CheckedOut result;
  result.verdict = judge_checkout(stand.cart, shipping.fee, stand.cash);
  if (result.verdict.refusal != CheckoutRefusal::none) return result;
  stand.cash = to_the_cent(stand.cash - result.verdict.total);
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
