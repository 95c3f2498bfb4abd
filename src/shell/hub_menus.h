#pragma once

namespace zw {

struct Game;

// The start menu: hands back once a new game is set up or a saved one restored.
void start_menu(Game& game);
// The main loop: shows the main menu for as long as the program runs.
[[noreturn]] void main_loop(Game& game);
// One showing of the main menu and the activity chosen.
void main_menu(Game& game);

}  // namespace zw
