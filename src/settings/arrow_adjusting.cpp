// SPDX-License-Identifier: MIT
#include "settings/arrow_adjusting.h"

namespace zw {

void adjust_until_confirmed(Session& session, const std::function<void(Direction)>& step) {
  for (;;) {
    Event e = session.platform().input.wait_event();
    if (!e.is_key_down()) continue;
    if (e.key == key::up || e.key == key::kp_8) {
      step(Direction::up);
    } else if (e.key == key::down || e.key == key::kp_2) {
      step(Direction::down);
    } else if (e.key == key::enter || e.key == key::kp_enter || e.key == key::space) {
      return;
    }
  }
}

}  // namespace zw
