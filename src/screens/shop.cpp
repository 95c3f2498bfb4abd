// SPDX-License-Identifier: MIT
// The tablet's shop: the coupon, the packages, the cart's growth and the
// tracking of pending deliveries. Editing the cart and the checkout are in
// shop_cart.cpp and shop_checkout.cpp.
#include <string>

#include "business/money.h"
#include "screens/shop.h"
#include "screens/shop_cart.h"
#include "business/shop_catalogue.h"
#include "screens/shop_checkout.h"
#include "business/shop_actions.h"
#include "business/shop_rules.h"
#include "screens/tablet_menu.h"
#include "input/list_menu.h"
#include "input/repeat_line.h"
#include "input/text_box.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"

namespace zw {

namespace {
void speak(const std::string& line) { speak_lines(line); }

enum class After { next_pass, shop_from_start };

// The items come first, in the catalogue's order.
enum class Choice { lemons, sugar, cups, poster_board, edit_cart, checkout };

const std::vector<MenuEntry<Choice>> MENU = {
    {"lemons", Choice::lemons},
    {"sugar", Choice::sugar},
    {"cups", Choice::cups},
    {"poster board", Choice::poster_board},
    {"Edit your shopping cart", Choice::edit_cart},
    {"Proceed to checkout", Choice::checkout},
};

[[noreturn]] void refuse_amount() {
  play_error_sound();
  speak("Invalid amount.");
  throw ShowTabletMenu{};
}

// The package the player picks for the item, by its menu entry.
const Package& ask_package(const ShopItem& item) {
  repeat_line() = "Select a package to order.";
  std::vector<std::string> texts;
  for (const Package& package : item.packages) texts.emplace_back(package.text);
  return item.packages[list_menu(texts, true, Message(repeat_line())) - 1];
}

// One pass of the shopping loop. Each purchase is weighed alone against the
// cash on hand; only the checkout weighs the whole cart.
After shopping_pass(Game& game, double cash_on_hand) {
  const Stand& stand = game.stand;
  const Tablet& tablet = game.tablet;
  std::vector<CartItem>& cart = game.stand.cart;
  speak("You have " + format_cash(cash_on_hand) + " cash on hand.");
  speak("There are " + format_cash(cart_worth(cart)) + " worth of items in your shopping cart.");
  repeat_line() = "What do you wish to buy? You can also edit your shopping cart here.";
  const Choice choice = ask_menu(MENU, true, Message(repeat_line()));
  if (choice == Choice::checkout) {
    checkout(game);
    return After::shop_from_start;
  }
  if (choice == Choice::edit_cart) {
    edit_cart(cart);
    return After::shop_from_start;
  }

  const ShopItem& item = CATALOGUE[static_cast<std::size_t>(choice)];
  const Package& package = ask_package(item);
  const bool coupon = coupon_applies(item, tablet.sale);
  const double price = package_price(item, package, tablet.sale);
  if (coupon) speak("E-coupon applied to purchase! You will save " + format_cash(tablet.sale->discount) + "!");
  speak(package.text);
  if (coupon) {
    speak("Discounted by " + format_cash(tablet.sale->discount) + " per unit purchased.");
    speak("You will pay " + format_cash(price) + " per unit.");
  }

  const std::int64_t packages = ask_whole_number("How many would you like to order?");
  const double total = order_total(packages, price);
  speak("This will cost " + format_cash(total) + " before shipping.");
  switch (judge_order(packages, package, total, cash_on_hand)) {
    case OrderVerdict::invalid_amount:
      refuse_amount();
    case OrderVerdict::not_enough_money:
      play_error_sound();
      speak("You do not have enough money to place this order.");
      wait_for_any_key();
      return After::shop_from_start;
    case OrderVerdict::accepted:
      break;
  }
  if (!ask_yes_or_no("Add this to the shopping cart?")) {
    speak("You exit the menu.");
    return After::shop_from_start;
  }
  add_to_cart(game, item, package, packages, cash_on_hand);
  speak("You have " + format_cash(stand.cash) + " cash to spend.");
  speak("There are " + format_cash(cart_worth(cart)) + " worth of items in your shopping cart.");
  return After::next_pass;
}
}  // namespace

void shop(Game& game) {
  for (;;) {  // the shop from the start
    if (!game.tablet.orders.empty()) {
      // Pending deliveries close the shop until the last of them arrives.
      speak("You tap the icon of a loaded shopping cart on your tablet.");
      track_orders(game);
    }
    speak("You tap the icon of an empty shopping cart on your tablet.");
    announce_coupon(game.tablet);
    const double cash_on_hand = game.stand.cash;
    while (shopping_pass(game, cash_on_hand) == After::next_pass) {
    }
  }
}

void announce_coupon(const Tablet& tablet) {
  if (!tablet.sale) {
    speak("There are no sales going on right now.");
    return;
  }
  speak("We found an E-coupon!");
  speak(tablet.sale->text);
  speak("E-coupons are automatically added to any online purchase.");
}

void track_orders(const Game& game) {
  const int today = game.stand.day;
  const std::vector<std::string>& day_list = game.tablet.day_list;
  for (const Order& order : game.tablet.orders) {
    const int ahead = order.arrival_day - today;
    const std::string arrival = ahead <= 0   ? "arriving today."
                                : ahead == 1 ? "arriving tomorrow."
                                             : "arriving on " + day_list[ahead % 7] + ".";
    speak("You have a delivery of " + std::to_string(order.quantity) + order.item + " " + arrival);
  }
  press_any_key();
  throw ShowTabletMenu{};
}

}  // namespace zw
