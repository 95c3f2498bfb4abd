// SPDX-License-Identifier: MIT
#pragma once
// What the tablet's shop sells and how fast it ships. Prices are in dollars;
// a package's quantity is what reaches the stock on delivery.
#include <array>
#include <string>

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
    {"lemons",
     {{{"One dozen lemons for $2.75", 2.75, 12},
       {"Three dozen lemons for $8.10", 8.10, 36},
       {"Five dozen lemons for $13.00", 13.00, 60}}}},
    {"sugar",
     {{{"one pound of sugar for $2.50", 2.50, 1},
       {"Five pounds of sugar for $4.99", 4.99, 5},
       {"Ten pounds of sugar for $9.55", 9.55, 10}}}},
    {"cups",
     {{{"Ten disposable cups for $1.50", 1.50, 10},
       {"Fifty disposable cups for $5.65", 5.65, 50},
       {"One hundred disposable cups for $10.00", 10.00, 100}}}},
    {"poster board",
     {{{"Four sheets of poster board for $2.00", 2.00, 4},
       {"Ten sheets of poster board for $3.00", 3.00, 10},
       {"Twenty sheets of poster board for $4.99", 4.99, 20}}}},
}};

struct Shipping {
  const char* entry;
  double fee;
  int days_ahead;  // the arrival day is today plus this
  const char* arrival_text;
};

inline const std::array<Shipping, 3> SHIPPING = {{
    {"Same day - $5", 5.00, 0, "Will be here today!"},
    {"Next day - $3", 3.00, 1, "Will be here tomorrow."},
    {"Two-day shipping - Free", 0.00, 2, "Will be here in 2 days."},
}};

}  // namespace zw
