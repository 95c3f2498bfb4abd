#pragma once
#include <vector>

#include "state/stand.h"

namespace zw {

// What the cart's entries cost together, before shipping (0 when empty).
double cart_worth(const std::vector<CartItem>& cart);
// Removes one entry the player picks, after a yes; returns to the shop.
void edit_cart(std::vector<CartItem>& cart);

}  // namespace zw
