// SPDX-License-Identifier: MIT
// The tablet's shop: the coupon, the packages, the cart's growth and the
// tracking of pending deliveries. Editing the cart and the checkout are in
// shop_cart.cpp and shop_checkout.cpp.
#include <string>

#include "screens/shop.h"
#include "screens/counted_goods.h"
#include "screens/said_in_words.h"
#include "screens/shop_cart.h"
#include "business/shop_catalogue.h"
#include "screens/shop_checkout.h"
#include "business/shop_actions.h"
#include "business/shop_rules.h"
#include "screens/tablet_menu.h"
#include "input/list_menu.h"
#include "input/text_box.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "text/translation.h"

namespace zw {

namespace {
enum class After { next_pass, shop_from_start };

// The items come first, in the catalogue's order.
enum class Choice { lemons, sugar, cups, poster_board, edit_cart, checkout };

const std::vector<MenuEntry<Choice>> MENU = {
    {N_("lemons"), Choice::lemons},
    {N_("sugar"), Choice::sugar},
    {N_("cups"), Choice::cups},
    {N_("poster board"), Choice::poster_board},
    {N_("Edit your shopping cart"), Choice::edit_cart},
    {N_("Proceed to checkout"), Choice::checkout},
};

// A package's entry, with the price the shop charges for it.
Phrase package_text(const Package& package) { return tr(package.text, arg("price", format_cash(package.price))); }
}  // namespace

std::vector<Phrase> shop_menu_entries() { return entry_texts(MENU); }

std::vector<Phrase> package_entries(const ShopItem& item) {
  std::vector<Phrase> texts;
  for (const Package& package : item.packages) texts.push_back(package_text(package));
  return texts;
}

namespace {

[[noreturn]] void refuse_amount(Session& session) {
  play_error_sound(session);
  speak_lines(session, _("Invalid amount."));
  throw ShowTabletMenu{};
}

// The package the player picks for the item, by its menu entry.
const Package& ask_package(Session& session, const ShopItem& item) {
  return item.packages[list_menu(session, package_entries(item), true, _("Select a package to order.")) - 1];
}

// Speaks a refusal; true when there was one. An invalid amount leaves the shop.
bool refused(Session& session, OrderVerdict verdict) {
  switch (verdict) {
    case OrderVerdict::invalid_amount:
      refuse_amount(session);
    case OrderVerdict::not_enough_money:
      play_error_sound(session);
      speak_lines(session, _("You do not have enough money to place this order."));
      wait_for_any_key(session);
      return true;
    case OrderVerdict::cart_full:
      play_error_sound(session);
      speak_lines(session, _("Your shopping cart is full."));
      wait_for_any_key(session);
      return true;
    case OrderVerdict::accepted:
      break;
  }
  return false;
}

// One pass of the shopping loop.
After shopping_pass(Session& session, Game& game) {
  const Stand& stand = game.stand;
  const std::vector<CartItem>& cart = stand.cart;
  speak_lines(session, tr("You have {cash} cash on hand.", arg("cash", format_cash(stand.cash))));
  speak_lines(session, tr("There are {worth} worth of items in your shopping cart.",
                          arg("worth", format_cash(cart_worth(cart)))));
  const Choice choice =
      ask_menu(session, MENU, true, _("What do you wish to buy? You can also edit your shopping cart here."));
  if (choice == Choice::checkout) {
    checkout(session, game);
    return After::shop_from_start;
  }
  if (choice == Choice::edit_cart) {
    edit_cart(session, game);
    return After::shop_from_start;
  }

  const ShopItem& item = CATALOGUE[static_cast<std::size_t>(choice)];
  const Package& package = ask_package(session, item);
  const PackageOffer offer = package_offer(game.tablet, item, package);
  // A named argument refers to its value: the text must outlive it.
  const Phrase discount_text = format_cash(offer.discount);
  const auto discount = arg("discount", discount_text);
  if (offer.coupon) speak_lines(session, tr("E-coupon applied to purchase! You will save {discount}!", discount));
  speak_lines(session, package_text(package));
  if (offer.coupon) {
    speak_lines(session, tr("Discounted by {discount} per unit purchased.", discount));
    speak_lines(session, tr("You will pay {price} per unit.", arg("price", format_cash(offer.price))));
  }

  const std::int64_t packages = ask_whole_number(session, _("How many would you like to order?"));
  const OrderQuote quote = quote_order(game, item, package, packages);
  speak_lines(session, tr("This will cost {total} before shipping.", arg("total", format_cash(quote.total))));
  if (refused(session, quote.verdict)) return After::shop_from_start;
  if (!ask_yes_or_no(session, _("Add this to the shopping cart?"))) {
    speak_lines(session, _("You exit the menu."));
    return After::shop_from_start;
  }
  if (refused(session, add_to_cart(game, item, package, packages).verdict)) return After::shop_from_start;
  speak_lines(session, tr("You have {cash} cash to spend.", arg("cash", format_cash(stand.cash))));
  speak_lines(session, tr("There are {worth} worth of items in your shopping cart.",
                          arg("worth", format_cash(cart_worth(cart)))));
  return After::next_pass;
}
}  // namespace

void shop(Session& session, Game& game) {
  for (;;) {  // the shop from the start
    if (!game.tablet.orders.empty()) {
      // Pending deliveries close the shop until the last of them arrives.
      speak_lines(session, _("You tap the icon of a loaded shopping cart on your tablet."));
      track_orders(session, game);
    }
    speak_lines(session, _("You tap the icon of an empty shopping cart on your tablet."));
    announce_coupon(session, game.tablet);
    while (shopping_pass(session, game) == After::next_pass) {
    }
  }
}

void announce_coupon(Session& session, const Tablet& tablet) {
  if (!tablet.sale) {
    speak_lines(session, _("There are no sales going on right now."));
    return;
  }
  speak_lines(session, _("We found an E-coupon!"));
  speak_lines(session, said_in_words(tablet.sale->text));
  speak_lines(session, _("E-coupons are automatically added to any online purchase."));
}

void track_orders(Session& session, const Game& game) {
  const int today = game.stand.day;
  const std::vector<std::string>& day_list = game.tablet.day_list;
  for (const Order& order : game.tablet.orders) {
    const int ahead = order.arrival_day - today;
    const std::string arrival =
        ahead <= 0   ? _("arriving today.")
        : ahead == 1 ? _("arriving tomorrow.")
                     /* TRANSLATORS: {weekday} is a day of the week. */
                     : tr("arriving on {weekday}.", arg("weekday", translated(day_list[ahead % 7])));
    /* TRANSLATORS: {item} is lemons, sugar, cups or poster board; {arrival} is "arriving today.", "arriving
       tomorrow." or "arriving on Friday.". "{quantity}{item}" has no blank in English on purpose ("36lemons");
       write your language correctly. {goods} is the count with its goods ("36 lemons", one plural message
       each): use it in place of {quantity} and {item} where your language needs. */
    speak_lines(session, tr("You have a delivery of {quantity}{item} {arrival}", arg("quantity", order.quantity),
                            arg("item", translated(order.item)), arg("arrival", arrival),
                            arg("goods", counted_order(order.item, order.quantity))));
  }
  press_any_key(session);
  throw ShowTabletMenu{};
}

}  // namespace zw
