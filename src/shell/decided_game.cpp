// SPDX-License-Identifier: MIT
#include "shell/decided_game.h"

#include "screens/day_cycle.h"
#include "screens/fresh_records.h"
#include "input/list_menu.h"
#include "output/sounds.h"
#include "shell/credits.h"
#include "shell/start_menu.h"

namespace zw {

void finish_decided_game(Game& game, Outcome outcome) {
  announce_outcome(game.stand, outcome);
  press_any_key();
  make_fresh_records(game);
  play_credits();
  wait_for_any_key();
  start_menu(game);
  poster_damage(game.stand);
  play_random_track();
}

}  // namespace zw
