// SPDX-License-Identifier: MIT
#include "screens/fresh_records.h"

#include "business/tablet_draws.h"
#include "screens/game_random.h"
#include "state/save_files.h"

namespace zw {

void make_fresh_records(Session& session, Game& game) {
  GameRandom random(session.platform().random);
  game.tablet = fresh_tablet(random);
  game.stand = Stand{};
  PlayerSettings settings;
  read_settings_into(session.folders(), session.error_log(), settings);
  session.change_settings(settings);
}

}  // namespace zw
