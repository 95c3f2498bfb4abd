// SPDX-License-Identifier: MIT
#pragma once
#include "business/game.h"

namespace zw {

// "Save your progress": the save file, then the settings file. A save that
// cannot be written is heard as such.
void save_progress(const Game& game);

}  // namespace zw
