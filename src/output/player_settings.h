// SPDX-License-Identifier: MIT
#pragma once
// The player's settings that speech and music follow. The shell points the
// session at the game's settings while the game runs; records are replaced
// in place, so they stay valid.
#include "business/stand.h"

namespace zw {

class Session;

// The session's settings; the fresh settings while it has none.
const Settings& player_settings(const Session& session);

}  // namespace zw
