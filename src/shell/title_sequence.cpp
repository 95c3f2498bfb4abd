// SPDX-License-Identifier: MIT
#include "shell/title_sequence.h"

#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "text/translation.h"

namespace zw {

void wait_for_key_down() {
  while (!io().input.wait_event().is_key_down()) {
  }
}

void title_sequence() {
  show_menu_window();
  play_effect(sounds().jingle, 0.5, 0.5);
  io().clock.sleep_ms(100);
  io().clock.sleep_ms(5000);
  io().input.discard_events();
  /* TRANSLATORS: Quillmoor is the maker's name. */
  speak_lines(std::string(_("Quillmoor is proud to bring you...")));
  play_music(sounds().intro_music, -1);
  io().clock.sleep_ms(6000);
  speak_lines(std::string(title));
  speak_lines(std::string(_("Press any key to start.")));
  // Only a key pressed after the prompt has been spoken starts the game.
  io().input.discard_events();
  wait_for_key_down();
  io().input.discard_events();
}

}  // namespace zw
