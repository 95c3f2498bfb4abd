// SPDX-License-Identifier: MIT
#pragma once
// The player's stand: stock, money, days and the goal.
// Plain data; the screens and the rules of the business work on it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "business/money.h"

namespace zw {

inline constexpr Cents start_cash = 25_dollars;
// No stand holds more than this of anything it counts (stock, posters,
// glasses, an order's quantity). Far beyond any game, and small enough that
// the game's sums and the triple of it (posters, cups of sugar) stay in an int.
inline constexpr int largest_count = 100'000'000;

// No cart holds more entries than this, nor the pending orders a checkout
// makes of it: a cart of a thousand orders is hours of shopping, and the cart's
// worth, a thousand of the largest amounts, stays far inside a count of cents.
inline constexpr std::size_t largest_cart = 1'000;

struct CartItem {
  std::string item;  // "lemons", "sugar", "cups" or "poster board"
  int quantity = 0;
  Cents cost;
  bool operator==(const CartItem&) const = default;
};

// The calendar's last day: the day change stops there, and two-day deliveries
// ordered on it still have a day number.
inline constexpr int last_day = 1'000'000'000;

struct Goal {
  Cents amount;
  int days = 0;
  bool operator==(const Goal&) const = default;
};

// Today's figure and the total of all days already ended.
template <class T>
struct DayFigure {
  T today{};
  T overall{};
  bool operator==(const DayFigure&) const = default;
};

// The save file keeps these as the whole numbers 1 to 3.
enum class Difficulty { easy = 1, challenging, difficult };

struct Stand {
  std::string name;
  int lemons = 0;
  int sugar_bags = 0;  // measured in cups while selling (cups_of_sugar)
  int cups = 0;
  int boards = 0;
  int posters = 0;
  Cents cash = start_cash;
  int day = 1;
  DayFigure<int> glasses_sold;
  DayFigure<Cents> profits;
  std::optional<Goal> goal;  // none until a new game sets one
  Difficulty difficulty = Difficulty::easy;
  bool speed_play = false;
  std::vector<CartItem> cart;
  bool operator==(const Stand&) const = default;
};

}  // namespace zw
