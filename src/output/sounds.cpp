// SPDX-License-Identifier: MIT
#include "output/sounds.h"

#include "build_settings.h"
#include "output/session.h"
#include "state/files.h"

namespace zw {

namespace {
constexpr const char* not_loaded = "the sounds have not been loaded";
}  // namespace

Sound load_effect(Session& session, const std::string& entry) {
  Bytes bytes = session.platform().archive.read_entry(data_file_path(session.folders(), archive_file), entry,
                                                      build::archive_password);
  return session.platform().audio.decode_effect(bytes, entry);
}

Track load_track(Session& session, const std::string& entry) {
  return Track{entry, std::make_shared<const Bytes>(session.platform().archive.read_entry(
                          data_file_path(session.folders(), archive_file), entry, build::archive_password))};
}

void load_sounds(Session& session) {
  Sounds s;
  s.jingle = load_effect(session, "sfx/vorp.ogg");
  s.menu_scroll = load_effect(session, "sfx/menu scroll.ogg");
  s.menu_back = load_effect(session, "sfx/menu back.ogg");
  s.menu_clear = load_effect(session, "sfx/menu clear.ogg");
  s.menu_appear = load_effect(session, "sfx/menu appear.ogg");
  s.menu_command = load_effect(session, "sfx/menu command.ogg");
  s.save_chime = load_effect(session, "sfx/save.ogg");
  s.error_sound = load_effect(session, "sfx/error.ogg");
  s.story_sound = load_effect(session, "sfx/story_sound.ogg");
  s.lose_sound = load_effect(session, "sfx/lose.ogg");
  s.win_sound = load_effect(session, "sfx/win.ogg");
  s.money_sound = load_effect(session, "sfx/money.ogg");
  s.thunder = load_effect(session, "sfx/lightning.ogg");
  s.intro_music = load_track(session, "sfx/intro.ogg");
  s.menu_music = load_track(session, "sfx/menu.ogg");
  s.credits_music = load_track(session, "sfx/credits.ogg");
  for (int i = 0; i < 10; ++i) s.random_music[i] = load_track(session, "sfx/r" + std::to_string(i + 1) + ".ogg");
  for (int i = 0; i < 4; ++i) s.kb_keys[i] = load_effect(session, "sfx/kb_" + std::to_string(i + 1) + ".ogg");
  session.keep_sounds(std::move(s));
}

void play_effect(Session& session, const Sound& effect, double left, double right) {
  if (!effect) throw PlatformError(not_loaded);
  Audio& audio = session.platform().audio;
  // So many channels that an effect practically always finds a free one.
  audio.set_channel_count(10000);
  int channel = audio.play_effect(*effect);
  if (channel >= 0) audio.set_levels(channel, left, right);
}

void play_music(Session& session, const Track& track, int loops) {
  if (!track.bytes) throw PlatformError(not_loaded);
  Audio& audio = session.platform().audio;
  audio.load_music(track.bytes, track.entry);
  audio.play_music(loops);
  audio.set_music_volume(session.settings().music_volume);
}

void play_random_track(Session& session) {
  play_music(session, choose(session.platform().random, session.sounds().random_music), -1);
}

void play_error_sound(Session& session) { play_effect(session, session.sounds().error_sound, 0.25, 0.25); }

}  // namespace zw
