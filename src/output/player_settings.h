// SPDX-License-Identifier: MIT
#pragma once
// The player's settings that speech and music follow. The shell installs the
// game's settings once; records are replaced in place, so they stay valid.
#include "business/stand.h"

namespace zw {

// Nothing installed: the fresh settings.
void use_player_settings(const Settings* settings);
const Settings& player_settings();

}  // namespace zw
