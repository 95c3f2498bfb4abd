#pragma once
#include "state/game.h"

namespace zw {


enum class Outcome { goes_on, won, lost };

// The goal test on the player's cash, overall profit and day.
Outcome judge_goal(const Stand& p);

// Runs the goal test; a decided game is summed up, fresh records are made in
// place, the credits play and the start menu is shown. Gives whether the game
// was decided.
bool decide_game(Game& game);

}  // namespace zw
