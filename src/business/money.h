// SPDX-License-Identifier: MIT
#pragma once
// Money is held in dollars as a double, but only ever to the cent. Sums of
// prices drift in binary (25 - 20.1 is 4.899999999999999), so every amount is
// rounded to the cent when it is stored (typed, computed or read from a save)
// and every comparison of money is made in whole cents: what the player hears
// is what the game holds and compares.
#include <cstdint>

namespace zw {

// No game holds more money than this, in dollars: a custom goal above it is
// refused and a save holding more is not read, so every goal the game accepts
// can be saved and continued. Far below it the cents of any amount stay exact
// in a double.
inline constexpr double largest_amount = 1e12;

// The amount in whole cents, rounded to the nearest; amounts beyond what a
// 64-bit count of cents holds give its largest or smallest value, and
// not-a-number gives 0.
std::int64_t cents(double dollars);

// The amount rounded to the cent (4.899999999999999 gives 4.9). Amounts
// beyond the largest a game holds, infinity and not-a-number stay as they are.
double to_the_cent(double dollars);

}  // namespace zw
