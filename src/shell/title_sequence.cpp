// SPDX-License-Identifier: MIT
#include "shell/title_sequence.h"

#include "output/sounds.h"
#include "output/speech.h"
#include "text/translation.h"

namespace zw {

void wait_for_key_down(Session& session) {
  while (!session.platform().input.wait_event().is_key_down()) {
  }
}

void title_sequence(Session& session) {
  show_menu_window(session);
  play_effect(session, session.sounds().jingle, 0.5, 0.5);
  session.platform().clock.sleep_ms(100);
  session.platform().clock.sleep_ms(5000);
  session.platform().input.discard_events();
  /* TRANSLATORS: Quillmoor is the maker's name. */
  speak_lines(session, _("Quillmoor is proud to bring you..."));
  play_music(session, session.sounds().intro_music, -1);
  session.platform().clock.sleep_ms(6000);
  speak_lines(session, std::string(title));
  speak_lines(session, _("Press any key to start."));
  // Only a key pressed after the prompt has been spoken starts the game.
  session.platform().input.discard_events();
  wait_for_key_down(session);
  session.platform().input.discard_events();
}

}  // namespace zw
