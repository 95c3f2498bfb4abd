// SPDX-License-Identifier: MIT
#include "output/sounds.h"

#include <optional>

#include "build_settings.h"
#include "output/player_settings.h"
#include "output/session.h"
#include "platform/current.h"
#include "state/files.h"

namespace zw {

Sounds& sounds() {
  std::optional<Sounds>& loaded = session().sounds;
  if (!loaded) throw PlatformError("the sounds have not been loaded");
  return *loaded;
}

Sound load_effect(const std::string& entry) {
  Bytes bytes = io().archive.read_entry(data_file_path(archive_file), entry, build::archive_password);
  return io().audio.decode_effect(bytes, entry);
}

Track load_track(const std::string& entry) {
  return Track{entry, std::make_shared<const Bytes>(
                          io().archive.read_entry(data_file_path(archive_file), entry, build::archive_password))};
}

void load_sounds() {
  Sounds s;
  s.jingle = load_effect("sfx/vorp.ogg");
  s.menu_scroll = load_effect("sfx/menu scroll.ogg");
  s.menu_back = load_effect("sfx/menu back.ogg");
  s.menu_clear = load_effect("sfx/menu clear.ogg");
  s.menu_appear = load_effect("sfx/menu appear.ogg");
  s.menu_command = load_effect("sfx/menu command.ogg");
  s.save_chime = load_effect("sfx/save.ogg");
  s.error_sound = load_effect("sfx/error.ogg");
  s.story_sound = load_effect("sfx/story_sound.ogg");
  s.lose_sound = load_effect("sfx/lose.ogg");
  s.win_sound = load_effect("sfx/win.ogg");
  s.money_sound = load_effect("sfx/money.ogg");
  s.thunder = load_effect("sfx/lightning.ogg");
  s.intro_music = load_track("sfx/intro.ogg");
  s.menu_music = load_track("sfx/menu.ogg");
  s.credits_music = load_track("sfx/credits.ogg");
  for (int i = 0; i < 10; ++i) s.random_music[i] = load_track("sfx/r" + std::to_string(i + 1) + ".ogg");
  for (int i = 0; i < 4; ++i) s.kb_keys[i] = load_effect("sfx/kb_" + std::to_string(i + 1) + ".ogg");
  session().sounds = std::move(s);
}

void play_effect(const Sound& effect, double left, double right) {
  Audio& audio = io().audio;
  // So many channels that an effect practically always finds a free one.
  audio.set_channel_count(10000);
  int channel = audio.play_effect(*effect);
  if (channel >= 0) audio.set_levels(channel, left, right);
}

void play_music(const Track& track, int loops) {
  Audio& audio = io().audio;
  audio.load_music(track.bytes, track.entry);
  audio.play_music(loops);
  audio.set_music_volume(player_settings().music_volume);
}

void play_random_track() { play_music(choose(io().random, sounds().random_music), -1); }

void play_error_sound() { play_effect(sounds().error_sound, 0.25, 0.25); }

}  // namespace zw
