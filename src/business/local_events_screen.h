// SPDX-License-Identifier: MIT
#pragma once
#include "state/game.h"

namespace zw {

// The day's local event, or that there is none.
void local_events_screen(const Tablet& t);

}  // namespace zw
