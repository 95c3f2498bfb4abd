#pragma once

namespace zw {

class stand;

enum class Outcome { goes_on, won, lost };

// The goal test on the player's cash, overall profit and day.
Outcome judge_goal(const stand& p);

// Runs the goal test; a decided game is summed up, both records are replaced,
// the credits play and the start menu is shown. Gives whether the game was
// decided: p and the old tablet no longer exist then.
bool decide_game(stand& p);

}  // namespace zw
