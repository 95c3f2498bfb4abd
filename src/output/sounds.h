// SPDX-License-Identifier: MIT
#pragma once
// The game's sound effects and music, read from sfx.zip once at start-up
// into the session.
#include <array>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace zw {

// A music track is kept as the raw Ogg bytes; the mixer decodes while it plays.
struct Track {
  std::string entry;
  std::shared_ptr<const Bytes> bytes;
};
using Sound = std::shared_ptr<Effect>;

struct Sounds {
  Sound jingle, menu_scroll, menu_back, menu_clear, menu_appear, menu_command, save_chime, error_sound, story_sound,
      lose_sound, win_sound, money_sound, thunder;
  Track intro_music, menu_music, credits_music;
  std::array<Track, 10> random_music;
  std::array<Sound, 4> kb_keys;
};

class Session;

// Loads every sound into the session in the table's order (the archive is
// opened anew for each).
void load_sounds(Session& session);

Sound load_effect(Session& session, const std::string& entry);
Track load_track(Session& session, const std::string& entry);

// Both throw PlatformError for a sound that was never loaded.
void play_effect(Session& session, const Sound& effect, double left, double right);
// Starts the track (loops: -1 for ever) at the player's music volume.
void play_music(Session& session, const Track& track, int loops);
void play_random_track(Session& session);
void play_error_sound(Session& session);  // the refusal cue

}  // namespace zw
