// SPDX-License-Identifier: MIT
#pragma once
#include "state/game.h"

namespace zw {

// The bank: cash, glasses, profits and the goal.
void bank_screen(const Stand& p);

}  // namespace zw
