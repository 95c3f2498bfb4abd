// SPDX-License-Identifier: MIT
#pragma once

namespace zw {

// Opens data/help.html in the browser and waits for Return, Space or keypad
// Enter. From the main menu (1) control then goes to the main menu.
void show_help(int from_main_menu);

}  // namespace zw
