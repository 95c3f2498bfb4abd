// SPDX-License-Identifier: MIT
#pragma once
#include "settings/arrow_adjusting.h"
#include "output/session.h"

namespace zw {

enum class Property { rate, volume };

// The speech settings menu: the game's voice, its rate and volume, or the
// screen reader instead. Every change is heard at once.
void speech_settings_menu(Session& session);
// The adjusting loop of the rate or the volume.
void adjust_speech(Session& session, Property p);
// One step of the rate or the volume, announced.
void step_speech_setting(Session& session, Property p, Direction d);
// The voice menu.
void choose_voice(Session& session);

}  // namespace zw
