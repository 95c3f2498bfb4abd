// SPDX-License-Identifier: MIT
// The checkout: shipping, the review, payment, and the cart turned into the
// pending orders.
#include <string>

#include "screens/day_cycle.h"
#include "business/shop_catalogue.h"
#include "screens/shop_checkout.h"
#include "business/shop_actions.h"
#include "business/shop_rules.h"
#include "screens/tablet_menu.h"
#include "input/list_menu.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "text/translation.h"

namespace zw {

namespace {
// Speaks a refusal; true when there was one.
bool refused(Session& session, const CheckoutVerdict& verdict) {
  if (verdict.refusal == CheckoutRefusal::none) return false;
  play_error_sound(session);
  speak_lines(session, verdict.refusal == CheckoutRefusal::empty_cart
                           ? _("Your shopping cart is empty!")
                           : _("You do not have enough money to complete this order."));
  return true;
}
}  // namespace

// Returns to the shop, which starts over, unless the order is placed: then the
// tablet menu follows.
void checkout(Session& session, Game& game) {
  const Stand& stand = game.stand;
  const std::vector<CartItem>& cart = stand.cart;
  if (refused(session, judge_checkout(cart, 0.0, stand.cash))) return;
  const double bill = cart_worth(cart);
  speak_lines(session, tr("You have {cash} cash to spend.", arg("cash", format_cash(stand.cash))));
  speak_lines(session, tr("There are {worth} worth of items in your shopping cart.", arg("worth", format_cash(bill))));

  std::vector<std::string> entries;
  for (const Shipping& s : SHIPPING) entries.emplace_back(_(s.entry));
  const Shipping& shipping = SHIPPING[list_menu(session, entries, true, _("Select your shipping method.")) - 1];
  const CheckoutVerdict verdict = judge_checkout(cart, shipping.fee, stand.cash);
  if (refused(session, verdict)) return;
  const double total = verdict.total;

  speak_lines(session, _("Review your order."));
  /* TRANSLATORS: the heads of the order's review; each line below it reads "lemons36 $9.75". */
  speak_lines(session, _("Item - Quantity - Price"));
  for (const CartItem& entry : cart)
    /* TRANSLATORS: a line of the order's review: {item} is lemons, sugar, cups or poster board. "{item}{quantity}"
       has no blank in English on purpose ("lemons36"); write your language correctly. */
    speak_lines(session, tr("{item}{quantity} {cost}", arg("item", translated(entry.item)),
                            arg("quantity", entry.quantity), arg("cost", format_cash(entry.cost))));
  speak_lines(session, tr("Subtotal: {amount}", arg("amount", format_cash(bill))));
  speak_lines(session, tr("Shipping fees: {amount}", arg("amount", format_cash(shipping.fee))));
  speak_lines(session, tr("Total: {amount}", arg("amount", format_cash(total))));
  if (!ask_yes_or_no(session, _("Place order?"))) {
    speak_lines(session, _("Order canceled."));
    press_any_key(session);
    return;
  }

  const CheckedOut done = check_out(game, shipping);
  if (refused(session, done.verdict)) return;
  speak_lines(session, tr("You spend {amount}.", arg("amount", format_cash(total))));
  /* TRANSLATORS: {arrival} is "Will be here today!", "Will be here tomorrow." or "Will be here in 2 days."; the
     capital letter after "your order" is English's on purpose. */
  speak_lines(session, tr("Thank you, your order {arrival}", arg("arrival", _(shipping.arrival_text))));
  announce_deliveries(session, done.delivered);  // same-day orders arrive now
  throw ShowTabletMenu{};
}

}  // namespace zw
