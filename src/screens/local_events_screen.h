// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// The day's local event, or that there is none.
void local_events_screen(Session& session, const Tablet& tablet);

}  // namespace zw
