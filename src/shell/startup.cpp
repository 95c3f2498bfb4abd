// SPDX-License-Identifier: MIT
#include "shell/startup.h"

#include <exception>

#include "screens/fresh_records.h"
#include "input/transitions.h"
#include "output/player_settings.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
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
[[noreturn]] void game_unit(Game& game) {
  io().audio.set_channel_count(16);
  load_sounds();  // the loading music plays on meanwhile
  make_fresh_records(game);
  use_player_settings(&game.stand.settings);
  io().audio.fade_out_music(2000);
  io().clock.sleep_ms(2000);
  title_sequence();
  /* TRANSLATORS: {name} is the name the player typed. */
  if (auto name = saved_name()) speak_line(tr("Welcome back {name}!", arg("name", *name)));
  start_menu(game);
  play_random_track();
  main_loop(game);
}
}  // namespace

int play_game() {
  Game game;  // the one game of the program
  return play_game(game);
}

int play_game(Game& game) {
  // Speech and music follow the game's settings while it runs.
  struct Uninstall {
    ~Uninstall() { use_player_settings(nullptr); }
  } uninstall;
  try {
    loading_screen();
    try {
      game_unit(game);
    } catch (const QuitRequested&) {
      farewell();  // F4 before the main loop, in the start menu
    }
  } catch (const ProgramEnds& end) {
    return end.status;
  } catch (const std::exception& e) {
    report_failure(e.what());
    return 1;
  }
}

}  // namespace zw
