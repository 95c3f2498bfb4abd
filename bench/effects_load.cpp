// SPDX-License-Identifier: MIT
// How long start-up spends on the sound archive: every effect read from the
// password-protected sfx.zip and decoded, then every music track read.
// Target: the effects read and decoded in under 0.5 s.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/real/backends.h"
#include "platform/real/sdl_audio.h"
#include "support/build_paths.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const std::vector<std::string> effect_entries = {
    "sfx/vorp.ogg",        "sfx/menu scroll.ogg", "sfx/menu back.ogg", "sfx/menu clear.ogg", "sfx/menu appear.ogg",
    "sfx/menu command.ogg", "sfx/save.ogg",       "sfx/error.ogg",     "sfx/story_sound.ogg", "sfx/lose.ogg",
    "sfx/win.ogg",         "sfx/money.ogg",       "sfx/lightning.ogg", "sfx/kb_1.ogg",       "sfx/kb_2.ogg",
    "sfx/kb_3.ogg",        "sfx/kb_4.ogg"};

}  // namespace

int main() {
  const std::string zip = (zw::test::built_game_folder() / "sfx.zip").string();
  if (!std::filesystem::exists(zip)) {
    std::printf("%s is not built yet; nothing to measure\n", zip.c_str());
    return 0;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  zw::real::SdlAudio audio;
  auto archive = zw::real::make_zip_archive();
  const std::string password = zw::build::archive_password;

  double read_ms = 0, decode_ms = 0;
  std::size_t effect_bytes = 0;
  std::vector<std::shared_ptr<zw::Effect>> effects;
  const auto all = Clock::now();
  for (const auto& entry : effect_entries) {
    auto start = Clock::now();
    const zw::Bytes bytes = archive->read_entry(zip, entry, password);
    read_ms += ms_since(start);
    effect_bytes += bytes.size();
    start = Clock::now();
    effects.push_back(audio.decode_effect(bytes, entry));
    decode_ms += ms_since(start);
  }
  const double effects_ms = ms_since(all);

  std::vector<std::string> tracks = {"sfx/intro.ogg", "sfx/menu.ogg", "sfx/credits.ogg"};
  for (int i = 1; i <= 10; ++i) tracks.push_back("sfx/r" + std::to_string(i) + ".ogg");
  std::size_t music_bytes = 0;
  const auto music_start = Clock::now();
  for (const auto& entry : tracks) music_bytes += archive->read_entry(zip, entry, password).size();
  const double music_ms = ms_since(music_start);

  std::printf("sound archive %s\n", zip.c_str());
  std::printf("  %zu effects (%zu KB): read %.1f ms + decoded %.1f ms = %.1f ms (target 500 ms)\n", effects.size(),
              effect_bytes / 1024, read_ms, decode_ms, effects_ms);
  std::printf("  %zu music tracks (%zu KB) read in %.1f ms\n", tracks.size(), music_bytes / 1024, music_ms);
  return 0;
}
