// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "business/stand.h"
#include "output/session.h"

namespace zw {

// Removes one entry the player picks, after a yes; returns to the shop.
void edit_cart(Session& session, std::vector<CartItem>& cart);

}  // namespace zw
