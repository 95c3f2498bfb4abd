// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// The start menu: hands back once a new game is set up or a saved one restored.
void start_menu(Session& session, Game& game);

}  // namespace zw
