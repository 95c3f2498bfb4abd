// SPDX-License-Identifier: MIT
#pragma once
#include "input/transitions.h"
#include "business/game.h"
#include "output/session.h"

namespace zw {

// The tablet menu, greeting and all, until the tablet is switched off (or
// Escape): control then goes to the main menu.
[[noreturn]] void tablet_menu(Session& session, Game& game);

}  // namespace zw
