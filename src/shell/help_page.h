// SPDX-License-Identifier: MIT
#pragma once
#include "input/transitions.h"
#include "output/session.h"

namespace zw {

// Opens data/help.html in the browser and waits for Return, Space or keypad
// Enter. From the main menu control then goes to the main menu.
void show_help(Session& session, OpenedFrom from);

}  // namespace zw
