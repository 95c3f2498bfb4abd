// SPDX-License-Identifier: MIT
#pragma once
// The places where the game starts a sound together with a spoken line, with
// the game's own levels and timing, and the music volume's steps.
#include <string>
#include <vector>

#include "sound_check/audio.h"

namespace zw::sound {

// What the mixer multiplies an effect by at a channel level of 0.0-1.0: the
// level in 255ths, and full level untouched.
double effect_gain(double level);
// The music volume in whole 128ths.
double music_gain(int steps);

struct CueStart {
  std::string entry;  // archive entry
  double level;       // left and right channel level
  double at_ms;       // from the start of the scene
};

struct Scene {
  std::string what;  // where in the game
  std::vector<CueStart> cues;
  std::string line;    // the line spoken with them
  double line_at_ms;   // when the line starts
};

const std::vector<Scene>& scenes_with_lines();

// Every level an effect is played at, by entry.
struct EffectUse {
  std::string entry;
  double level;
};
const std::vector<EffectUse>& effect_uses();

// The quiet cues of the entry box and the refusal cue, which must be heard
// over the music at its default volume.
const std::vector<EffectUse>& quiet_feedback();

inline constexpr int default_music_steps = 16;  // 0.125 of 128
// The music volumes a player reaches from the default with the arrow keys,
// quietest first: each step adds or takes 0.05 from what the mixer holds.
std::vector<int> music_volume_steps();

// The sound placed at `at` frames into a timeline of `frames` frames, scaled.
Audio placed(const Audio& a, std::size_t frames, std::size_t at, double gain);
void add(Audio& into, const Audio& from);

}  // namespace zw::sound
