// SPDX-License-Identifier: MIT
#include "sound_check/game_scenes.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zw::sound {

// Reproduces the game's sound levels and timing as data and arithmetic, so that its mixes can be
// rebuilt from plain samples. Tables tell which cue sounds with which spoken line and at what
// level; the gain functions turn levels and volume steps into factors; and two helpers place a
// scaled sound on a timeline and sum timelines.
double effect_gain(double level) {
  if (level >= 1.0) return 1.0;
  // The level snaps to the nearest 255th: 0.05 is 12.75, which becomes 13 and a gain of about
  // 0.051.
  return std::round(std::clamp(level, 0.0, 1.0) * 255.0) / 255.0;
}

// Steps outside 0 to 128 are clamped; the default of 16 gives 0.125.
double music_gain(int steps) { return std::clamp(steps, 0, 128) / 128.0; }

const std::vector<Scene>& scenes_with_lines() {
  static const std::vector<Scene> scenes = {
      {"a list menu opens", {{"sfx/menu appear.ogg", 1.0, 0}}, "Please choose an option.", 0},
      {"the wait for a key", {{"sfx/story_sound.ogg", 1.0, 0}}, "Press any key to continue.", 0},
      {"a glass sold", {{"sfx/money.ogg", 1.0, 0}}, "You earned $0.35!", 0},
      {"a second glass sold", {{"sfx/money.ogg", 1.0, 0}}, "You earned an additional $0.35!", 0},
      {"the goal met", {{"sfx/win.ogg", 1.0, 0}}, "Congratulations to you, Zoë!", 0},
      {"the goal missed", {{"sfx/lose.ogg", 1.0, 0}}, "tough luck Zoë!", 0},
      // The chime, half a second's pause while the file is written, the line.
      {"the game saved", {{"sfx/save.ogg", 1.0, 0}}, "Gamed Saved.", 500},
      {"a menu entry chosen", {{"sfx/menu command.ogg", 1.0, 0}}, "You have $15.00 cash to spend.", 0},
      {"the next menu entry", {{"sfx/menu scroll.ogg", 1.0, 0}}, "Shutdown the tablet", 0},
      // The thunder, then three seconds before the line.
      {"a rained-out day", {{"sfx/lightning.ogg", 0.125, 0}}, "Oh no! It is raining. You will not sell any lemonade today.", 3000},
      {"a refusal", {{"sfx/error.ogg", 0.25, 0}}, "value must be higher than $100.00", 0},
      {"an empty entry", {{"sfx/error.ogg", 0.25, 0}}, "You must enter something.", 0},
      {"an entry cleared", {{"sfx/menu clear.ogg", 0.05, 0}}, "Entry cleared.", 0},
      {"a letter erased", {{"sfx/menu back.ogg", 0.05, 0}}, "Zo", 0},
      // The entry accepted, and the yes-or-no menu opening with its question.
      {"an entry accepted", {{"sfx/menu command.ogg", 0.05, 0}, {"sfx/menu appear.ogg", 1.0, 0}}, "You entered, 12. Is this ok?", 0},
  };
  return scenes;
}

// An entry appears once for each level it is played at, so the menu command cue is listed twice,
// at 1.0 and at 0.05.
const std::vector<EffectUse>& effect_uses() {
  static const std::vector<EffectUse> uses = {
      {"sfx/vorp.ogg", 0.5},         {"sfx/menu scroll.ogg", 1.0},  {"sfx/menu back.ogg", 0.05},
      {"sfx/menu clear.ogg", 0.05},  {"sfx/menu appear.ogg", 1.0},  {"sfx/menu command.ogg", 1.0},
      {"sfx/menu command.ogg", 0.05}, {"sfx/save.ogg", 1.0},        {"sfx/error.ogg", 0.25},
      {"sfx/story_sound.ogg", 1.0},  {"sfx/lose.ogg", 1.0},         {"sfx/win.ogg", 1.0},
      {"sfx/money.ogg", 1.0},        {"sfx/lightning.ogg", 0.125},  {"sfx/kb_1.ogg", 1.0},
      {"sfx/kb_2.ogg", 1.0},         {"sfx/kb_3.ogg", 1.0},         {"sfx/kb_4.ogg", 1.0},
  };
  return uses;
}

const std::vector<EffectUse>& quiet_feedback() {
  static const std::vector<EffectUse> cues = {
      {"sfx/menu back.ogg", 0.05}, {"sfx/menu clear.ogg", 0.05}, {"sfx/error.ogg", 0.25}};
  return cues;
}

std::vector<int> music_volume_steps() {
  // As the options do it: from what the mixer holds, plus or minus 0.05,
  // cut to whole 128ths; below 0.04 is silence, above 1 is full.
  auto step = [](int steps, bool up) {
    // 0.05 is 6.4 steps and the cast drops the fraction, so a step up gains 6 and a step down
    // loses 7: from 16 up is 22.4, cut to 22, and down is 9.6, cut to 9. From 9 the next step down
    // falls below 0.04 and gives 0.
    double v = steps / 128.0 + (up ? 0.05 : -0.05);
    if (!up && v < 0.04) v = 0.0;
    return std::clamp(static_cast<int>(v * 128), 0, 128);
  };
  std::set<int> reached{default_music_steps};
  // Climbs 16, 22, 28 and so on to 124, where the next step is clamped to 128 and ends the loop.
  for (int v = default_music_steps; v < 128;) reached.insert(v = step(v, true));
  for (int v = default_music_steps; v > 0;) reached.insert(v = step(v, false));
  // The set is sorted and free of duplicates, which gives the quietest-first order.
  return {reached.begin(), reached.end()};
}

// The result is always `frames` long and silent around the sound. Whatever runs past the end is
// cut off, and a start at or beyond the end leaves only silence.
Audio placed(const Audio& a, std::size_t frames, std::size_t at, double gain) {
  Audio out(frames);
  for (std::size_t i = 0; i < a.frames() && at + i < frames; ++i) {
    out.left[at + i] = float(a.left[i] * gain);
    out.right[at + i] = float(a.right[i] * gain);
  }
  return out;
}

// Sums over the shorter of the two lengths, so `into` never grows. Nothing is clipped, and sums
// may go beyond -1..1.
void add(Audio& into, const Audio& from) {
  for (std::size_t i = 0; i < std::min(into.frames(), from.frames()); ++i) {
    into.left[i] += from.left[i];
    into.right[i] += from.right[i];
  }
}

}  // namespace zw::sound
