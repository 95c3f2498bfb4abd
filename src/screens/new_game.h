// SPDX-License-Identifier: MIT
#pragma once
#include "business/stand.h"
#include "output/session.h"

namespace zw {

// The new-game set-up: the opening story, the difficulty, the starting stock
// and cash, and the goal.
void set_up_new_game(Session& session, Stand& stand);
// Asks for a goal of at least $100.00 in at least 15 days.
void ask_custom_goal(Session& session, Stand& stand);

}  // namespace zw
