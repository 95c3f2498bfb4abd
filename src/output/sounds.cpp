#include "output/sounds.h"

#include <optional>

#include "build_settings.h"
#include "platform/current.h"
#include "output/player_settings.h"

namespace zw {

namespace {
std::optional<Sounds> loaded;
}

Sounds& sounds() {
  if (!loaded) throw PlatformError("the sounds have not been loaded");
  return *loaded;
}

Sound soundzip(const std::string& entry) {
  Bytes bytes = io().archive.read_entry(sound_archive, entry, build::archive_password);
  return io().audio.decode_effect(bytes, entry);
}

Track musiczip(const std::string& entry) {
  return Track{entry, std::make_shared<const Bytes>(io().archive.read_entry(sound_archive, entry, build::archive_password))};
}

void load_sounds() {
  Sounds s;
  s.vorp = soundzip("sfx/vorp.ogg");
  s.menu_scroll = soundzip("sfx/menu scroll.ogg");
  s.menu_back = soundzip("sfx/menu back.ogg");
  s.menu_clear = soundzip("sfx/menu clear.ogg");
  s.menu_appear = soundzip("sfx/menu appear.ogg");
  s.mComm = soundzip("sfx/menu command.ogg");
  s.save_song = soundzip("sfx/save.ogg");
  s.oops = soundzip("sfx/error.ogg");
  s.story_sound = soundzip("sfx/story_sound.ogg");
  s.lose_sound = soundzip("sfx/lose.ogg");
  s.win_sound = soundzip("sfx/win.ogg");
  s.money_sound = soundzip("sfx/money.ogg");
  s.thunder = soundzip("sfx/lightning.ogg");
  s.intro_music = musiczip("sfx/intro.ogg");
  s.menu_music = musiczip("sfx/menu.ogg");
  s.credits_music = musiczip("sfx/credits.ogg");
  for (int i = 0; i < 10; ++i) s.random_music[i] = musiczip("sfx/r" + std::to_string(i + 1) + ".ogg");
  for (int i = 0; i < 4; ++i) s.kb_keys[i] = soundzip("sfx/kb_" + std::to_string(i + 1) + ".ogg");
  loaded = std::move(s);
}

void sound_play(const Sound& effect, double left, double right) {
  Audio& audio = io().audio;
  // So many channels that an effect practically always finds a free one.
  audio.set_channel_count(10000);
  int channel = audio.play_effect(*effect);
  if (channel >= 0) audio.set_levels(channel, left, right);
}

void music_play(const Track& track, int loops) {
  Audio& audio = io().audio;
  audio.load_music(track.bytes, track.entry);
  audio.play_music(loops);
  audio.set_music_volume(player_settings().music_volume);
}

void background_music(const Track& track, int loops) { music_play(track, loops); }

void music_picker() { background_music(choose(io().random, sounds().random_music), -1); }

void error() { sound_play(sounds().oops, 0.25, 0.25); }

}  // namespace zw
