// SPDX-License-Identifier: MIT
#include "output/player_settings.h"

#include "output/session.h"

namespace zw {

const Settings& player_settings(const Session& session) {
  static const Settings fresh;  // a constant
  return session.settings ? *session.settings : fresh;
}

}  // namespace zw
