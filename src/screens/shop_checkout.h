// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// The checkout: shipping, the review, payment, and the cart turned into the
// pending orders. Returns to the shop, which starts over, unless the order is
// placed: then the tablet menu follows (ShowTabletMenu).
void checkout(Session& session, Game& game);

}  // namespace zw
