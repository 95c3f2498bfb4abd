#pragma once

namespace zw {

// Everything from the launch to the farewell: the loading screen, the title,
// the start menu and the main loop. Gives the program's exit status.
int run_game();

}  // namespace zw
