// SPDX-License-Identifier: MIT
#include "shell/startup.h"

#include <exception>

#include "screens/fresh_records.h"
#include "input/transitions.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "shell/diagnostics.h"
#include "shell/farewell.h"
#include "shell/loading_screen.h"
#include "shell/main_menu.h"
#include "shell/start_menu.h"
#include "shell/title_sequence.h"
#include "business/game.h"
#include "state/save_files.h"
#include "text/translation.h"

namespace zw {

namespace {
// The game unit: sounds, records, title, greeting, start menu, main loop.
[[noreturn]] void game_unit(Session& session, Game& game) {
  session.platform().audio.set_channel_count(16);
  load_sounds(session);  // the loading music plays on meanwhile
  make_fresh_records(session, game);
  session.platform().audio.fade_out_music(2000);
  session.platform().clock.sleep_ms(2000);
  title_sequence(session);
  if (auto name = saved_name(session.folders(), session.error_log()))
    /* TRANSLATORS: {name} is the name the player typed. */
    speak_line(session, tr("Welcome back {name}!", arg("name", *name)));
  start_menu(session, game);
  play_random_track(session);
  main_loop(session, game);
}
}  // namespace

int play_game(Session& session) {
  Game game;  // the one game of the program
  return play_game(session, game);
}

int play_game(Session& session, Game& game) {
  try {
    loading_screen(session);
    try {
      game_unit(session, game);
    } catch (const QuitRequested&) {
      farewell(session);  // F4 before the main loop, in the start menu
    }
  } catch (const ProgramEnds& end) {
    return end.status;
  } catch (const std::exception& e) {
    report_failure(session.error_log(), e.what());
    return 1;
  }
}

}  // namespace zw
