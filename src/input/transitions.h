// SPDX-License-Identifier: MIT
#pragma once
// Moving between screens. Screens never call their way back up: leaving for
// the main menu, the tablet menu or the end of the program is a transition,
// thrown where it is taken and caught by the loop that owns it, so the stack
// stays flat however long a game runs.

namespace zw {

// "Control goes to the main menu": every screen on the way is abandoned and
// the main loop starts over.
struct GoToMainMenu {};

// Screens opened from the tablet (the shop, its cart and checkout) leave for
// the tablet menu; its loop shows itself again, greeting and all.
struct ShowTabletMenu {};

// F4 in a list menu: the shell says the farewell and the program ends.
struct QuitRequested {};

// Where a screen that both menus offer (options, help) was opened from: from
// the main menu it ends by going back there.
enum class OpenedFrom { start_menu, main_menu };

// "The program ends" with this exit status (the farewell gives 0).
struct ProgramEnds {
  int status = 0;
};

}  // namespace zw
