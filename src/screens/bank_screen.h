// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// The bank: cash, glasses, profits and the goal.
void bank_screen(Session& session, const Stand& stand);

}  // namespace zw
