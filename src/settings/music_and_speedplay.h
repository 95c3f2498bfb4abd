// SPDX-License-Identifier: MIT
#pragma once
#include "settings/arrow_adjusting.h"
#include "business/stand.h"
#include "output/session.h"

namespace zw {

// One step of the music volume, heard at once and said as a percentage.
void step_music_volume(Session& session, Direction d);
// The speed play question.
void ask_speed_play(Session& session, Stand& stand);

}  // namespace zw
