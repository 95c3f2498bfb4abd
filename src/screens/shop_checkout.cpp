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
#include "input/repeat_line.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"

namespace zw {

namespace {
void speak(const std::string& line) { speak_lines(line); }

// Speaks a refusal; true when there was one.
bool refused(const CheckoutVerdict& verdict) {
  if (verdict.refusal == CheckoutRefusal::none) return false;
  play_error_sound();
  speak(verdict.refusal == CheckoutRefusal::empty_cart ? "Your shopping cart is empty!"
                                                       : "You do not have enough money to complete this order.");
  return true;
}
}  // namespace

// Returns to the shop, which starts over, unless the order is placed: then the
// tablet menu follows.
void checkout(Game& game) {
  const Stand& stand = game.stand;
  const std::vector<CartItem>& cart = stand.cart;
  if (refused(judge_checkout(cart, 0.0, stand.cash))) return;
  const double bill = cart_worth(cart);
  speak("You have " + format_cash(stand.cash) + " cash to spend.");
  speak("There are " + format_cash(bill) + " worth of items in your shopping cart.");

  repeat_line() = "Select your shipping method.";
  std::vector<std::string> entries;
  for (const Shipping& s : SHIPPING) entries.emplace_back(s.entry);
  const Shipping& shipping = SHIPPING[list_menu(entries, true, Message(repeat_line())) - 1];
  const CheckoutVerdict verdict = judge_checkout(cart, shipping.fee, stand.cash);
  if (refused(verdict)) return;
  const double total = verdict.total;

  speak("Review your order.");
  speak("Item - Quantity - Price");
  for (const CartItem& entry : cart)
    speak(entry.item + std::to_string(entry.quantity) + " " + format_cash(entry.cost));
  speak("Subtotal: " + format_cash(bill));
  speak("Shipping fees: " + format_cash(shipping.fee));
  speak("Total: " + format_cash(total));
  if (!ask_yes_or_no("Place order?")) {
    speak("Order canceled.");
    press_any_key();
    return;
  }

  const CheckedOut done = check_out(game, shipping);
  if (refused(done.verdict)) return;
  speak("You spend " + format_cash(total) + ".");
  speak(std::string("Thank you, your order ") + shipping.arrival_text);
  announce_deliveries(done.delivered);  // same-day orders arrive now
  throw ShowTabletMenu{};
}

}  // namespace zw
