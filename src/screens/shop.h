// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// The tablet's shop: the coupon, the packages and the cart. Pending
// deliveries close it: then only their tracking is heard. Left for the
// tablet menu (ShowTabletMenu) or, by Escape, the main menu.
[[noreturn]] void shop(Session& session, Game& game);
// The day's coupon, or that there is none.
void announce_coupon(Session& session, const Tablet& tablet);
// Each pending delivery and its arrival; then the tablet menu.
[[noreturn]] void track_orders(Session& session, const Game& game);

}  // namespace zw
