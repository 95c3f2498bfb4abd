// SPDX-License-Identifier: MIT
#pragma once
// The short melodic cues, written for the General MIDI synthesiser.
#include "sfx/score.h"

namespace zw::sound {

Score maker_jingle();   // vorp: the maker's signature
Score menu_appear();    // a light rising chime
Score saved_chime();    // save: a chime that settles
Score story_chime();    // story_sound: a harp's gentle "go on"
Score win_fanfare();    // a bright short fanfare
Score lose_phrase();    // a falling phrase

}  // namespace zw::sound
