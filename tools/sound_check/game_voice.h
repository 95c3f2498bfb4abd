// SPDX-License-Identifier: MIT
#pragma once
// The game's own voice as the player hears it: each line spoken by the
// game's speech engine and taken from the mixer's output (44.1 kHz stereo,
// at the level the mixer gives the voice).
#include <string>
#include <vector>

#include "sound_check/audio.h"

namespace zw::sound {

struct VoiceSettings {
  int rate = 230;       // words per minute
  double volume = 1.0;  // the player's speech volume
};

// One sound per line, from its first audible sample to its last. Runs the
// mixer on SDL's file-writing audio driver, which plays faster than real
// time; throws std::runtime_error when it cannot.
std::vector<Audio> speak_lines_as_heard(const std::vector<std::string>& lines, const VoiceSettings& settings);

}  // namespace zw::sound
