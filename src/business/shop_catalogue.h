// SPDX-License-Identifier: MIT
#pragma once
// What the tablet's shop sells and how fast it ships. Prices are in dollars;
// a package's quantity is what reaches the stock on delivery.
#include <array>
#include <string>
#include "business/translatable.h"

namespace zw {

struct Package {
  const char* text;  // the menu entry, spoken again once chosen
  double price;
  int quantity;
};

struct ShopItem {
  const char* item;  // the item word of the cart, the orders and the coupon
  std::array<Package, 3> packages;
};

inline const std::array<ShopItem, 4> CATALOGUE = {{
    {N_("lemons"),
     /* TRANSLATORS: a package of the shop's, a menu entry. Its price is what the game charges: write the same
        amount as your language writes money. */
     {{{N_("One dozen lemons for $2.75"), 2.75, 12},
       {N_("Three dozen lemons for $8.10"), 8.10, 36},
       {N_("Five dozen lemons for $13.00"), 13.00, 60}}}},
    {N_("sugar"),
     {{{N_("one pound of sugar for $2.50"), 2.50, 1},
       {N_("Five pounds of sugar for $4.99"), 4.99, 5},
       {N_("Ten pounds of sugar for $9.55"), 9.55, 10}}}},
    {N_("cups"),
     {{{N_("Ten disposable cups for $1.50"), 1.50, 10},
       {N_("Fifty disposable cups for $5.65"), 5.65, 50},
       {N_("One hundred disposable cups for $10.00"), 10.00, 100}}}},
    {N_("poster board"),
     {{{N_("Four sheets of poster board for $2.00"), 2.00, 4},
       {N_("Ten sheets of poster board for $3.00"), 3.00, 10},
       {N_("Twenty sheets of poster board for $4.99"), 4.99, 20}}}},
}};

struct Shipping {
  const char* entry;
  double fee;
  int days_ahead;  // the arrival day is today plus this
  const char* arrival_text;
};

inline const std::array<Shipping, 3> SHIPPING = {{
    /* TRANSLATORS: the shipping methods, menu entries with their fee, and when the order arrives: "Thank you,
       your order Will be here today!". */
    {N_("Same day - $5"), 5.00, 0, N_("Will be here today!")},
    {N_("Next day - $3"), 3.00, 1, N_("Will be here tomorrow.")},
    {N_("Two-day shipping - Free"), 0.00, 2, N_("Will be here in 2 days.")},
}};

}  // namespace zw
