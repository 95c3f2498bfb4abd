// SPDX-License-Identifier: MIT
#include "screens/fresh_records.h"

#include "business/tablet_draws.h"
#include "platform/current.h"
#include "screens/game_random.h"
#include "state/save_files.h"

namespace zw {

void make_fresh_records(Game& game) {
  GameRandom random(io().random);
  game.tablet = fresh_tablet(random);
  game.stand = Stand{};
  read_settings_into(game.stand.settings);
}

}  // namespace zw
