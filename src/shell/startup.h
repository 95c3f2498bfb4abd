// SPDX-License-Identifier: MIT
#pragma once

namespace zw {

// Everything from the launch to the farewell on the real platform: the
// loading screen, the title, the start menu and the main loop. Gives the
// program's exit status.
int run_game();

struct Game;
class Session;

// The same on the session's platform (tests use a scripted one).
int play_game(Session& session);
// The same with a game the caller holds (tests look at it afterwards).
int play_game(Session& session, Game& game);

}  // namespace zw
