#include "shell/title_sequence.h"

#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"

namespace zw {

void wait_for_key_down() {
  while (!io().input.wait_event().is_key_down()) {
  }
}

void Welcome() {
  set_screen();
  sound_play(sounds().vorp, 0.5, 0.5);
  io().clock.sleep_ms(100);
  io().clock.sleep_ms(5000);
  io().input.discard_events();
  story_loop(std::string("Quillmoor is proud to bring you..."));
  background_music(sounds().intro_music, -1);
  io().clock.sleep_ms(6000);
  story_loop(std::string(title));
  story_loop(std::string("Press any key to start."));
  // Only a key pressed after the prompt has been spoken starts the game.
  io().input.discard_events();
  wait_for_key_down();
  io().input.discard_events();
}

}  // namespace zw
