// SPDX-License-Identifier: MIT
#pragma once
// The adjusting loops of the options: the up and down keys change a setting
// one step at a time until the player confirms.
#include <functional>

#include "output/session.h"

namespace zw {

enum class Direction { down, up };

// Up arrow or keypad 8 steps up, Down arrow or keypad 2 steps down; Enter,
// keypad Enter or Space ends the loop. Every other key, Escape and F4
// included, does nothing.
void adjust_until_confirmed(Session& session, const std::function<void(Direction)>& step);

}  // namespace zw
