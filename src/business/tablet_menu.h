#pragma once
#include "input/transitions.h"
#include "state/game.h"

namespace zw {

// The tablet menu, greeting and all, until the tablet is switched off (or
// Escape): control then goes to the main menu.
[[noreturn]] void tablet_menu(Game& game);
// The bank: cash, glasses, profits and the goal.
void bank_screen(const Stand& p);
// "Save your progress": the save file, then the settings file. A save that
// cannot be written is heard as such.
void save_progress(const Game& game);
// The day's local event, or that there is none.
void local_events_screen(const Tablet& t);

}  // namespace zw
