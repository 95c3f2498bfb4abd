// SPDX-License-Identifier: MIT
#pragma once
// The player's settings that speech and music follow: the game's voice, its
// rate and volume, and the music volume. They are the player's, not a game's:
// the settings file keeps them, the session holds them, and the options
// change them.
#include <optional>

namespace zw {

// The speaking rates the options can set, in words per minute: the slowest
// step down, and a fastest far beyond any voice's.
inline constexpr int slowest_speaking_rate = 50;
inline constexpr int fastest_speaking_rate = 100'000'000;

struct PlayerSettings {
  double music_volume = 0.125;
  std::optional<int> voice = 0;  // no value: self-voicing off, the screen reader speaks
  int speaking_rate = 230;
  double speech_volume = 1.0;
  // Picked in the voice menu since the game started. The settings file keeps
  // only the voice's number, so a first voice read from it counts as not
  // chosen: a translated game then speaks with a voice of its language.
  bool voice_chosen = false;
  bool operator==(const PlayerSettings&) const = default;
};

}  // namespace zw
