// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"
#include "output/session.h"

namespace zw {

// "Save your progress": the save file, then the settings file. A save that
// cannot be written is heard as such.
void save_progress(Session& session, const Game& game);

}  // namespace zw
