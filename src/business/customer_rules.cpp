// SPDX-License-Identifier: MIT
#include "business/customer_rules.h"

#include <array>

#include "business/money.h"
#include "business/translatable.h"

namespace zw {

namespace {
// A taste that reaches `discourage` (with a fault) puts one more customer
// off; one that reaches `second_glass` (without) sells another glass.
struct TasteThresholds {
  int discourage;
  int second_glass;
};
constexpr std::array<TasteThresholds, 3> THRESHOLDS = {{
    {90, 75},  // Easy
    {85, 85},  // Challenging
    {75, 90},  // Difficult
}};
}  // namespace

const char* recipe_fault(int lemons, int sugar) {
  const char* word = nullptr;
  if (lemons < 3) word = N_("weak");
  if (sugar > 3) word = N_("sweet");
  if (lemons > 7) word = N_("sour");
  return word;
}

Taste judge_taste(int lemons_per_gallon, int sugar_per_gallon, Difficulty difficulty, bool speed_play,
                  int taste_roll) {
  const TasteThresholds& level = THRESHOLDS[static_cast<std::size_t>(difficulty) - 1];
  if (recipe_fault(lemons_per_gallon, sugar_per_gallon)) {
    if (speed_play || taste_roll < level.discourage) return Taste::disliked;
    return Taste::puts_off;
  }
  return taste_roll < level.second_glass ? Taste::liked : Taste::second_glass;
}

bool price_may_scare(Cents price) { return price > 100_cents; }

bool scared_away(int roll) { return roll >= 75; }

}  // namespace zw
