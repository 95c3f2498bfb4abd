// SPDX-License-Identifier: MIT
#pragma once
// The keys that play the tablet's shop in a scripted game.
#include <string>

#include "platform/scripted/scripted_platform.h"

namespace zw::test {

// Moves down a list menu n times and chooses.
void choose(ScriptedPlatform& sp, int downs);
// An item (0-3) and a package (0-2) from the shop, then a confirmed number of
// packages; the question of the cart comes next.
void order(ScriptedPlatform& sp, int item, int package, const std::string& packages);

}  // namespace zw::test
