// SPDX-License-Identifier: MIT
#include "shell/loading_screen.h"

#include <array>
#include <memory>

#include "build_settings.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "output/session.h"
#include "shell/diagnostics.h"
#include "state/files.h"
#include "state/save_files.h"
#include "text/translation.h"

namespace zw {

namespace {
// The loading window has always carried this caption of its own; it is not
// the game's version (that is in every other caption).
constexpr const char* loading_caption = "Zestwick 1.0.0";

const std::array<const char*, 12> loading_tracks = {
    "sfx/menu.ogg", "sfx/credits.ogg", "sfx/r1.ogg", "sfx/r2.ogg", "sfx/r3.ogg", "sfx/r4.ogg",
    "sfx/r5.ogg",   "sfx/r6.ogg",      "sfx/r7.ogg", "sfx/r8.ogg", "sfx/r9.ogg", "sfx/r10.ogg"};

// The loading line has a voice rule of its own: the player's speech settings
// do not exist yet, and it is always spoken by the engine.
void loading_talk(const std::string& text) {
  SpeechEngine& engine = io().speech;
  auto voices = engine.voices();
  if (voices.empty()) {
    // No voice to speak with: the screen reader carries it instead.
    io().reader.say(text);
  } else {
    engine.set_voice(voices.size() > 2 ? voices.front().id : voices.back().id);
    engine.speak(text);
  }
  append_transcript(text);
  io().clock.sleep_ms(1);
}
}  // namespace

void loading_screen() {
  io().audio.set_channel_count(16);
  // Read before the log exists: a damaged settings file is reported on
  // standard error.
  double music_vol = loading_music_volume();
  open_diagnostics();

  io().speech.set_rate(230);

  Window& w = io().window;
  w.set_size(100, 100);
  w.set_caption(loading_caption);
  w.fill({255, 0, 0});
  w.present();

  std::string entry = choose(io().random, loading_tracks);
  std::shared_ptr<const Bytes>& track = session().loading_track;
  track =
      std::make_shared<const Bytes>(io().archive.read_entry(data_file_path(archive_file), entry, build::archive_password));
  io().audio.load_music(track, entry);
  io().audio.play_music(-1);
  io().audio.set_music_volume(music_vol);

  /* TRANSLATORS: {game} is the game's name, Zestwick. */
  loading_talk(tr("{game} is loading, one moment please...", arg("game", title)));
}

}  // namespace zw
