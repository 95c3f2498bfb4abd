#pragma once
#include "settings/arrow_adjusting.h"
#include "state/stand.h"

namespace zw {

enum class Property { rate, volume };

// The speech settings menu: the game's voice, its rate and volume, or the
// screen reader instead. Every change is heard at once.
void tts_menu(Settings& s);
// The adjusting loop of the rate or the volume.
void adjust_tts(Settings& s, Property p);
// One step of the rate or the volume, announced.
void set_tts(Settings& s, Property p, Direction d);
// The voice menu.
void set_tts_voice(Settings& s);

}  // namespace zw
