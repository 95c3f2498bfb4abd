// SPDX-License-Identifier: MIT
#include "screens/save_progress.h"

#include <string>

#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "state/save_files.h"
#include "text/translation.h"

namespace zw {

namespace {
void speak(const std::string& line) { speak_lines(line); }
}  // namespace

void save_progress(const Game& game) {
  speak(_("You make some notes on the progress that you have made so far on your tablet."));
  play_effect(sounds().save_chime, 1, 1);
  io().clock.sleep_ms(500);
  if (!save_game(game)) {
    play_error_sound();
    speak(_("Your progress could not be saved."));
    return;
  }
  /* TRANSLATORS: "Gamed" is misspelt in English on purpose ("Game saved."); write your language correctly. */
  speak(_("Gamed Saved."));
  save_settings(game.stand.settings);
}

}  // namespace zw
