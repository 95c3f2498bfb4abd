// SPDX-License-Identifier: MIT
#include "business/goal_rules.h"

namespace zw {

Outcome judge_goal(const Stand& stand) {
  if (!stand.goal) return Outcome::goes_on;  // no game has been set up
  const Cents goal = stand.goal->amount;
  const bool deadline_reached = stand.day >= stand.goal->days;
  const bool before_deadline = stand.day <= stand.goal->days;
  const Cents cash = stand.cash;
  const Cents profit = stand.profits.overall;
  // Winning needs both figures above the goal, on any day; losing needs both
  // short once the deadline has come. Anything in between plays on.
  if (deadline_reached && cash <= goal && profit < goal) return Outcome::lost;
  if (deadline_reached && cash >= goal && profit > goal) return Outcome::won;
  if (before_deadline && cash >= goal && profit > goal) return Outcome::won;
  return Outcome::goes_on;
}

}  // namespace zw
