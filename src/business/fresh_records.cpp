// SPDX-License-Identifier: MIT
#include "business/fresh_records.h"

#include "business/tablet_draws.h"
#include "state/save_files.h"

namespace zw {

// Replaces both records in place, so references to the game stay good, then reads the settings
// into the new stand.
void make_fresh_records(Game& game) {
  game.tablet = Tablet{};
  draw_coupon(game.tablet);
  draw_weather(game.tablet);
  game.stand = Stand{};
  read_settings_into(game.stand.settings);
}

}  // namespace zw
