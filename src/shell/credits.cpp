#include "shell/credits.h"

#include "build_settings.h"
#include "input/list_menu.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"

namespace zw {

const Lines& credits_list() {
  static const Lines lines = [] {
    const std::string web = build::web_address;
    Lines l = {
        "Game Credits:",
        "Developed by:",
        "Quillmoor",
        web,
        "Written in C++ and compiled with GCC, https://gcc.gnu.org",
        "Built with CMake, https://cmake.org",
        "Window, keyboard and sound through SDL2, SDL2_mixer and SDL2_ttf, https://www.libsdl.org",
        "The game's own voice is eSpeak NG, https://github.com/espeak-ng/espeak-ng",
        "Screen readers are reached through Speech Dispatcher, https://freebsoft.org/speechd",
        "The sound archive is read with libzip, https://libzip.org",
        "Tested with GoogleTest, https://github.com/google/googletest",
        "Music and sound effects by:",
    };
    return l;
  }();
  return lines;
}

void Credits() {
  io().audio.stop_effects();
  set_screen();
  story_loop(std::string(title));
  background_music(sounds().credits_music, -1);
  story_loop(credits_list());
  holdup(1);
}

}  // namespace zw
