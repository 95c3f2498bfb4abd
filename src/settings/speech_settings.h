// SPDX-License-Identifier: MIT
#pragma once
#include "settings/arrow_adjusting.h"
#include "output/session.h"
#include "state/player_settings.h"

namespace zw {

enum class Property { rate, volume };

// The speech settings menu: the game's voice, its rate and volume, or the
// screen reader instead. Every change is heard at once.
void speech_settings_menu(Session& session, PlayerSettings& s);
// The adjusting loop of the rate or the volume.
void adjust_speech(Session& session, PlayerSettings& s, Property p);
// One step of the rate or the volume, announced.
void step_speech_setting(Session& session, PlayerSettings& s, Property p, Direction d);
// The voice menu.
void choose_voice(Session& session, PlayerSettings& s);

}  // namespace zw
