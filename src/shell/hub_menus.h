#pragma once

namespace zw {

class stand;

// The start menu: hands back once a new game is set up or a saved one restored.
void start_menu(stand& p);
// The main loop: shows the main menu for as long as the program runs.
[[noreturn]] void main_loop();
// One showing of the main menu and the activity chosen.
void prime_menu();

}  // namespace zw
