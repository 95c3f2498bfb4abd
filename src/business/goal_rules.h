// SPDX-License-Identifier: MIT
#pragma once
// The goal test: whether the game is won, lost or goes on.
#include "business/stand.h"

namespace zw {

enum class Outcome { goes_on, won, lost };

// The goal test on the player's cash, overall profit and day.
Outcome judge_goal(const Stand& stand);

}  // namespace zw
