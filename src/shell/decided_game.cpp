// SPDX-License-Identifier: MIT
#include "shell/decided_game.h"

#include "screens/day_cycle.h"
#include "screens/fresh_records.h"
#include "input/list_menu.h"
#include "output/sounds.h"
#include "shell/credits.h"
#include "shell/start_menu.h"

namespace zw {

void finish_decided_game(Session& session, Game& game, Outcome outcome) {
  announce_outcome(session, game.stand, outcome);
  press_any_key(session);
  make_fresh_records(session, game);
  play_credits(session);
  wait_for_any_key(session);
  start_menu(session, game);
  finish_day_change(session, game);
  play_random_track(session);
}

}  // namespace zw
