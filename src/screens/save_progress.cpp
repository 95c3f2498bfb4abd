// SPDX-License-Identifier: MIT
#include "screens/save_progress.h"

#include <string>

#include "output/sounds.h"
#include "output/speech.h"
#include "state/save_files.h"
#include "text/translation.h"

namespace zw {

void save_progress(Session& session, const Game& game) {
  speak_lines(session, _("You make some notes on the progress that you have made so far on your tablet."));
  play_effect(session, session.sounds().save_chime, 1, 1);
  session.platform().clock.sleep_ms(500);
  if (!save_game(session.folders(), session.error_log(), game)) {
    play_error_sound(session);
    speak_lines(session, _("Your progress could not be saved."));
    return;
  }
  /* TRANSLATORS: "Gamed" is misspelt in English on purpose ("Game saved."); write your language correctly. */
  speak_lines(session, _("Gamed Saved."));
  save_settings(session.folders(), session.error_log(), session.settings());
}

}  // namespace zw
