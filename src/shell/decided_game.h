// SPDX-License-Identifier: MIT
#pragma once
#include "screens/game_end.h"
#include "business/game.h"
#include "output/session.h"

namespace zw {

// A game decided at the day change: the outcome is announced, fresh records
// take the old ones' place, the credits play and the start menu is shown;
// then the interrupted day change ends (the poster damage falls on the
// records the start menu left, a random track starts). The main menu follows.
void finish_decided_game(Session& session, Game& game, Outcome outcome);

}  // namespace zw
