// SPDX-License-Identifier: MIT
// The music volume step and the speed play question.
#include <string>

#include "input/list_menu.h"
#include "output/speech.h"
#include "settings/music_and_speedplay.h"
#include "text/translation.h"

namespace zw {

void step_music_volume(Session& session, Direction d) {
  // Each step starts from what the mixer holds (whole 128ths), not from the
  // stored volume, so a louder step gains 6 steps and a quieter one loses 7.
  double v = session.platform().audio.music_volume();
  if (d == Direction::down) {
    v -= 0.05;
    if (v < 0.04) v = 0.0;
  } else {
    v += 0.05;
    if (v > 1.0) v = 1.0;
  }
  session.platform().audio.set_music_volume(v);
  PlayerSettings s = session.settings();
  s.music_volume = v;
  session.change_settings(s);
  /* TRANSLATORS: {volume} is a percentage, 0 to 100. */
  speak_lines(session, tr("The music volume is now at {volume}%", arg("volume", static_cast<int>(v * 100))));
}

void ask_speed_play(Session& session, Stand& stand) {
  if (ask_yes_or_no(session, _("Do you want to use speed play mode? (not recommended)"))) {
    stand.speed_play = true;
    speak_lines(session, _("Speed play mode activated."));
  } else {
    stand.speed_play = false;
    speak_lines(session, _("Speed play mode disabled."));
  }
}

}  // namespace zw
