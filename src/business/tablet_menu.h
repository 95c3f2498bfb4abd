#pragma once
// The tablet menu's own transition. Screens opened from the tablet (the shop,
// its cart and checkout) leave for the tablet menu by throwing this; the
// tablet menu's loop catches it and shows itself again, greeting and all.

#include "state/game.h"

namespace zw {

struct ShowTabletMenu {};

// The tablet menu, greeting and all, until the tablet is switched off (or
// Escape): control then goes to the main menu.
[[noreturn]] void tablet_menu(Game& game);
// The bank: cash, glasses, profits and the goal.
void bank(const Stand& p);
// The day's local event, or that there is none.
void local_events_screen(const Tablet& t);

}  // namespace zw
