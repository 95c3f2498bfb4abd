// SPDX-License-Identifier: MIT
#pragma once
#include "input/transitions.h"

namespace zw {

// Opens data/help.html in the browser and waits for Return, Space or keypad
// Enter. From the main menu control then goes to the main menu.
void show_help(OpenedFrom from);

}  // namespace zw
