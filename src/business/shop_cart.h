#pragma once
#include <vector>

#include "state/records.h"

namespace zw {

// What the cart's entries cost together, before shipping (0 when empty).
double cart_worth(const std::vector<CartItem>& cart);

}  // namespace zw
