#include "shell/farewell.h"

#include "build_settings.h"
#include "output/speech.h"
#include "platform/current.h"
#include "input/transitions.h"

namespace zw {

void game_exit() {
  io().audio.pause_effects();
  set_screen();
  io().clipboard.copy(build::web_address);
  io().audio.stop_music();
  story_loop(Lines{"Thank you for playing!",
                   std::string("The address to our website has been copied to your clipboard, feel free to visit us at: ") +
                       build::web_address,
                   "See you next time."});
  io().clock.sleep_ms(1250);
  throw ProgramEnds{0};
}

}  // namespace zw
