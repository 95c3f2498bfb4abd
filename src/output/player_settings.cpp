// SPDX-License-Identifier: MIT
#include "output/player_settings.h"

#include "output/session.h"

namespace zw {

void use_player_settings(const Settings* settings) { session().settings = settings; }

const Settings& player_settings() {
  static const Settings fresh;  // a constant
  const Session* in_use = session_in_use();
  return in_use && in_use->settings ? *in_use->settings : fresh;
}

}  // namespace zw
