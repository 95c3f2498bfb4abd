// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// Removes one entry the player picks, after a yes; returns to the shop.
void edit_cart(Session& session, Game& game);

}  // namespace zw
