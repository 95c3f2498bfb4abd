// SPDX-License-Identifier: MIT
// Editing the shopping cart: one entry removed at a time.
#include "screens/shop_cart.h"

#include <string>

#include "input/list_menu.h"
#include "input/repeat_line.h"
#include "output/format.h"
#include "output/speech.h"

namespace zw {

// Returns to the shop, which starts over.
void edit_cart(std::vector<CartItem>& cart) {
  if (cart.empty()) {
    speak_lines(std::string("There are 0 items in your shopping cart."));
    return;
  }
  std::vector<std::string> entries;
  for (const CartItem& entry : cart)
    entries.push_back(entry.item + " - " + std::to_string(entry.quantity) + " " + format_cash(entry.cost));
  entries.emplace_back("Go back");

  repeat_line() = "Select an item to remove.";
  const auto chosen = static_cast<std::size_t>(list_menu(entries, false, Message(repeat_line())) - 1);
  if (chosen == cart.size()) return;  // "Go back"
  if (ask_yes_or_no("Are you sure you want to delete this item from your shopping cart?")) {
    cart.erase(cart.begin() + static_cast<std::ptrdiff_t>(chosen));
    speak_lines(std::string("Item removed."));
  }
}

}  // namespace zw
