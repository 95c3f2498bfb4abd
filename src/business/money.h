// SPDX-License-Identifier: MIT
#pragma once
// Money is counted in whole cents, so what the player hears is what the game
// holds and compares: sums of prices never drift the way dollars held in
// binary fractions do (25 - 20.1 is 4.899999999999999 there). Amounts in
// dollars come only from outside the game, a typed number or a save file, and
// are rounded to the nearest cent once, where they come in.
#include <compare>
#include <cstdint>
#include <limits>

namespace zw {

class Cents {
 public:
  constexpr Cents() = default;
  constexpr explicit Cents(std::int64_t count) : count_(count) {}
  constexpr std::int64_t count() const { return count_; }

  friend constexpr auto operator<=>(const Cents&, const Cents&) = default;
  // Arithmetic that would pass what a count of cents holds stops at its
  // largest or smallest value instead of wrapping: a typed order of billions
  // of packages costs more than any stand can pay, never less.
  friend constexpr Cents operator+(Cents a, Cents b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.count_, b.count_, &sum)) return beyond(b.count_ > 0);
    return Cents(sum);
  }
  friend constexpr Cents operator-(Cents a, Cents b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.count_, b.count_, &difference)) return beyond(b.count_ < 0);
    return Cents(difference);
  }
  friend constexpr Cents operator-(Cents a) { return Cents(0) - a; }
  // An amount taken a whole number of times: a price by the glasses sold.
  friend constexpr Cents operator*(Cents a, std::int64_t times) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a.count_, times, &product)) return beyond((a.count_ < 0) == (times < 0));
    return Cents(product);
  }
  friend constexpr Cents operator*(std::int64_t times, Cents a) { return a * times; }
  constexpr Cents& operator+=(Cents b) { return *this = *this + b; }
  constexpr Cents& operator-=(Cents b) { return *this = *this - b; }

 private:
  static constexpr Cents beyond(bool above) {
    return Cents(above ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min());
  }
  std::int64_t count_ = 0;
};

constexpr Cents operator""_cents(unsigned long long count) { return Cents(static_cast<std::int64_t>(count)); }
constexpr Cents operator""_dollars(unsigned long long whole) { return Cents(static_cast<std::int64_t>(whole) * 100); }

// No game holds more money than this: a custom goal above it is refused,
// cash and profits stop at it, and a save holding more is not read, so every
// game can be saved and continued. Far below it the cents of any amount stay
// exact in the save file's double.
inline constexpr Cents largest_amount = 1'000'000'000'000_dollars;

// Whether a game can hold the amount, as cash, a profit, a price or a debt.
constexpr bool holdable(Cents amount) { return amount >= -largest_amount && amount <= largest_amount; }

// Money taken in stops at the largest amount (and a debt at its negative):
// the amount itself when a game can hold it.
constexpr Cents held(Cents amount) {
  return amount > largest_amount ? largest_amount : amount < -largest_amount ? -largest_amount : amount;
}

// A number of dollars rounded to the nearest cent (2.675, held in binary as a
// little less, gives 267 cents). Amounts beyond what a 64-bit count of cents
// holds give its largest or smallest value, and not-a-number gives 0.
Cents nearest_cents(double dollars);

// The amount as a number of dollars, as the save file keeps it.
double in_dollars(Cents amount);

}  // namespace zw
