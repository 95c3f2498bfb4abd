// SPDX-License-Identifier: MIT
#include "business/money.h"

#include <cmath>
#include <limits>

namespace zw {

Cents nearest_cents(double dollars) {
  if (std::isnan(dollars)) return Cents(0);
  const double c = dollars * 100.0;
  // 2^63 is the first value a 64-bit count cannot hold.
  constexpr double beyond = 9223372036854775808.0;
  if (c >= beyond) return Cents(std::numeric_limits<std::int64_t>::max());
  if (c <= -beyond) return Cents(std::numeric_limits<std::int64_t>::min());
  return Cents(std::llround(c));
}

double in_dollars(Cents amount) { return static_cast<double>(amount.count()) / 100.0; }

}  // namespace zw
