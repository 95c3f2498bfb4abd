#pragma once

namespace zw {

class stand;

// Ends the current day; control then goes to the main menu, never back.
[[noreturn]] void end_day();
// Returns at once while the game goes on; a decided game is summed up, both
// records are replaced, the credits play and the start menu is shown, and it
// returns once the start menu hands back.
void check_goal(stand& p);

}  // namespace zw
