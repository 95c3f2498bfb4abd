// SPDX-License-Identifier: MIT
#pragma once

#include "business/stand.h"
#include "input/transitions.h"
#include "output/session.h"

namespace zw {

// The options menu: music volume, speed play and the speech settings. Opened
// from the main menu, control then goes to the main menu; from the start
// menu, it returns (the start menu is shown again).
void options(Session& session, Stand& stand, OpenedFrom from);

}  // namespace zw
