// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"

namespace zw {

// The bank: cash, glasses, profits and the goal.
void bank_screen(const Stand& stand);

}  // namespace zw
