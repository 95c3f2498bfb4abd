// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"

namespace zw {

// The day's local event, or that there is none.
void local_events_screen(const Tablet& tablet);

}  // namespace zw
