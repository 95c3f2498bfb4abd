#include "shell/startup.h"

#include <exception>

#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "shell/diagnostics.h"
#include "shell/hub_menus.h"
#include "shell/loading_screen.h"
#include "shell/navigation.h"
#include "shell/title_sequence.h"
#include "state/records.h"
#include "state/save_files.h"

namespace zw {

namespace {
// The game unit: sounds, records, title, greeting, start menu, main loop.
[[noreturn]] void game_unit() {
  io().audio.set_channel_count(16);
  load_sounds();  // the loading music plays on meanwhile
  make_records();
  io().audio.fade_out_music(2000);
  io().clock.sleep_ms(2000);
  Welcome();
  if (auto name = saved_name()) talk2("Welcome back " + *name + "!");
  start_menu(player());
  music_picker();
  main_loop();
}
}  // namespace

int play_game() {
  try {
    loading_screen();
    game_unit();
  } catch (const ProgramEnds& end) {
    return end.status;
  } catch (const std::exception& e) {
    report_failure(e.what());
    return 1;
  }
}

}  // namespace zw
