// SPDX-License-Identifier: MIT
#pragma once
#include "business/stand.h"

namespace zw {

// The new-game set-up: the opening story, the difficulty, the starting stock
// and cash, and the goal.
void set_up_new_game(Stand& stand);
// Asks for a goal of at least $100.00 in at least 15 days.
void ask_custom_goal(Stand& stand);

}  // namespace zw
