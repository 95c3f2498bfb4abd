// SPDX-License-Identifier: MIT
#include "business/new_game_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "business/money.h"

namespace zw {

namespace {

struct Level {
  std::array<Goal, 3> goals;
  int lemons, sugar_bags, cups, boards;
  double starting_cash;
};

const std::array<Level, 3> LEVELS = {{
    {{{{200.0, 30}, {400.0, 60}, {600.0, 90}}}, 12, 5, 20, 2, 25.0},
    {{{{250.0, 30}, {450.0, 60}, {650.0, 90}}}, 6, 1, 10, 1, 15.0},
    {{{{400.0, 30}, {600.0, 60}, {800.0, 90}}}, 0, 0, 0, 0, 15.0},
}};

const Level& level_of(Difficulty difficulty) { return LEVELS[static_cast<std::size_t>(difficulty) - 1]; }

}  // namespace

const std::array<Goal, 3>& level_goals(Difficulty difficulty) { return level_of(difficulty).goals; }

void start_new_game(Stand& stand, Difficulty difficulty) {
  const Level& level = level_of(difficulty);
  stand.difficulty = difficulty;
  if (difficulty != Difficulty::difficult) {
    stand.lemons = level.lemons;
    stand.sugar_bags = level.sugar_bags;
    stand.cups = level.cups;
    stand.boards = level.boards;
  }
  stand.cash = level.starting_cash;
}

GoalRefusal judge_goal_amount(double amount) {
  if (!std::isfinite(amount) || cents(amount) < cents(100.0)) return GoalRefusal::amount_too_low;
  // A goal beyond any game's money could be saved but never read back.
  if (cents(amount) > cents(largest_amount)) return GoalRefusal::amount_too_high;
  return GoalRefusal::none;
}

GoalRefusal judge_goal_days(std::int64_t days) { return days < 15 ? GoalRefusal::too_few_days : GoalRefusal::none; }

GoalRefusal set_custom_goal(Stand& stand, double amount, std::int64_t days) {
  if (const GoalRefusal r = judge_goal_amount(amount); r != GoalRefusal::none) return r;
  if (const GoalRefusal r = judge_goal_days(days); r != GoalRefusal::none) return r;
  stand.goal = Goal{to_the_cent(amount), static_cast<int>(std::min<std::int64_t>(days, std::numeric_limits<int>::max()))};
  return GoalRefusal::none;
}

}  // namespace zw
