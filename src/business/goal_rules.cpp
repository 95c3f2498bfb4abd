// SPDX-License-Identifier: MIT
#include "business/goal_rules.h"

#include <cstdint>

#include "business/money.h"

namespace zw {

Outcome judge_goal(const Stand& stand) {
  if (!stand.goal) return Outcome::goes_on;  // no game has been set up
  // Money is weighed in whole cents, as the bank speaks it.
  const std::int64_t a = cents(stand.goal->amount);
  const int n = stand.goal->days;
  const std::int64_t c = cents(stand.cash);
  const std::int64_t profit = cents(stand.profits.overall);
  const int d = stand.day;
  // Winning needs both figures above the goal, on any day; losing needs both
  // short once the deadline has come. Anything in between plays on.
  if (d >= n && c <= a && profit < a) return Outcome::lost;
  if (d >= n && c >= a && profit > a) return Outcome::won;
  if (d <= n && c >= a && profit > a) return Outcome::won;
  return Outcome::goes_on;
}

}  // namespace zw
