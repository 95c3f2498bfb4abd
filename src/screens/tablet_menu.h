// SPDX-License-Identifier: MIT
#pragma once
#include "input/transitions.h"
#include "business/game.h"

namespace zw {

// The tablet menu, greeting and all, until the tablet is switched off (or
// Escape): control then goes to the main menu.
[[noreturn]] void tablet_menu(Game& game);

}  // namespace zw
