// SPDX-License-Identifier: MIT
#pragma once
// How a passer-by judges the lemonade and the price. These decide only; the
// selling day speaks and counts.
#include "business/stand.h"

namespace zw {

// The taste test's verdict.
enum class Taste {
  puts_off,      // disliked it and puts one more customer off
  disliked,      //
  liked,         //
  second_glass,  // liked it and buys a second glass
};

// The recipe's fault as the player hears it ("weak", "sweet" or "sour"), or
// nullptr for a recipe without one. Sour wins over sweet, sweet over weak.
const char* recipe_fault(int lemons_per_gallon, int sugar_per_gallon);

// The verdict on a recipe for a taste roll of 2 to 100. Nobody is put off in
// speed play.
Taste judge_taste(int lemons_per_gallon, int sugar_per_gallon, Difficulty difficulty, bool speed_play,
                  int taste_roll);

// Only a price above a dollar may scare a passer-by away; a roll (2 to 100)
// of 75 or more then does.
bool price_may_scare(Cents price);
bool scared_away(int roll);

}  // namespace zw
