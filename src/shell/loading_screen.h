// SPDX-License-Identifier: MIT
#pragma once
#include "output/session.h"

namespace zw {

// The small red window, a track and the loading line, before the game's
// records exist.
void loading_screen(Session& session);

}  // namespace zw
