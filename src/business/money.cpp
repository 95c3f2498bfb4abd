// SPDX-License-Identifier: MIT
#include "business/money.h"

#include <cmath>
#include <limits>

namespace zw {

std::int64_t cents(double dollars) {
  if (std::isnan(dollars)) return 0;
  const double c = dollars * 100.0;
  // 2^63 is the first value a 64-bit count cannot hold.
  constexpr double beyond = 9223372036854775808.0;
  if (c >= beyond) return std::numeric_limits<std::int64_t>::max();
  if (c <= -beyond) return std::numeric_limits<std::int64_t>::min();
  return std::llround(c);
}

double to_the_cent(double dollars) {
  if (!std::isfinite(dollars) || std::fabs(dollars) > largest_amount) return dollars;
  return static_cast<double>(cents(dollars)) / 100.0;
}

}  // namespace zw
