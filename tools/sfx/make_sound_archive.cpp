// SPDX-License-Identifier: MIT
// Makes the game's sound archive sfx.zip: every effect and piece of music is
// composed or synthesised here, encoded as Ogg Vorbis and stored encrypted
// with the archive password of the build.
//
//   make_sound_archive OUTPUT.zip [SOUNDFONT.sf2]
// (the soundfont defaults to the one the build was configured with)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "build_settings.h"
#include "sfx/composer.h"
#include "sfx/cues.h"
#include "sfx/dsp.h"
#include "sfx/effects.h"
#include "sfx/fluid_render.h"
#include "sfx/music_styles.h"
#include "sfx/part_mix.h"
#include "sfx/vorbis_encode.h"
#include "sfx/zip_writer.h"
#include "sound_check/archive_entries.h"
#include "sound_check/measures.h"

using namespace zw::sound;

namespace {

constexpr double effect_loudness_db = -18.0;
constexpr double music_loudness_db = -21.0;  // music sits under the speech
constexpr double ceiling_db = -2.5;          // leaves room for the encoder's small overshoots
constexpr float vorbis_quality = 0.35f;

// Small ticks and clicks sit a little below the other effects (still within
// the effects' band): they are heard at every key press.
Audio finish_effect(Audio a, double below_db = 0.0) {
  level(a, effect_loudness_db - below_db, ceiling_db);
  return a;
}

// A melodic cue rings out naturally, then is faded so that it never
// outlasts its job.
Audio render_cue(FluidRenderer& synth, const Score& score, double longest) {
  Audio a = synth.render(score, 2.5);
  filter(a, Biquad::low_pass(10000));
  trim_tail(a, peak_db(a) - 50.0, 0.08);
  if (a.seconds() > longest) {
    a.resize(std::size_t(longest * sample_rate));
    fade(a, 0.0, longest * 0.3);
  }
  return finish_effect(a);
}

Audio render_music(FluidRenderer& synth, const Style& style) {
  const Score score = compose(style);
  const auto loop_frames = std::size_t(std::llround(score.beats * score.seconds_per_beat() * sample_rate));
  // The melody leads, the bass under it, then the chords, the drums and a pad.
  const Balance balance = {
      {lead_channel, 0.0}, {bass_channel, -4.0}, {harmony_channel, -6.0}, {drum_channel, -7.0}, {pad_channel, -10.0}};
  Audio a = render_balanced(synth, score, 6.0, balance);
  // Soft highs and no rumble; the filters run before the tail is folded so
  // that the loop stays exact.
  filter(a, Biquad::low_pass(8000, 0.6));
  filter(a, Biquad::high_pass(35.0));
  fold_tail(a, loop_frames);
  rotate_to_quiet_start(a, std::size_t(0.06 * sample_rate));
  level(a, music_loudness_db, ceiling_db);
  const double seconds = a.seconds();
  if (seconds < 40.0 || seconds > 90.0)
    throw std::runtime_error(style.entry + " lasts " + std::to_string(seconds) + " s, not 40 to 90");
  return a;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.zip [SOUNDFONT.sf2]\n", argv[0]);
    return 2;
  }
  const std::string output = argv[1];
  const std::string soundfont = argc > 2 ? argv[2] : ZW_SOUNDFONT;
  const auto started = std::chrono::steady_clock::now();
  FluidRenderer synth(soundfont);

  std::map<std::string, std::function<Audio()>> makers = {
      {"sfx/vorp.ogg", [&] { return render_cue(synth, maker_jingle(), 2.6); }},
      {"sfx/menu scroll.ogg", [] { return finish_effect(scroll_tick(), 3.0); }},
      {"sfx/menu back.ogg", [] { return finish_effect(erase_tick(), 2.0); }},
      {"sfx/menu clear.ogg", [] { return finish_effect(clear_sweep(), 2.0); }},
      {"sfx/menu appear.ogg", [&] { return render_cue(synth, menu_appear(), 0.8); }},
      {"sfx/menu command.ogg", [] { return finish_effect(command_click(), 1.0); }},
      {"sfx/save.ogg", [&] { return render_cue(synth, saved_chime(), 1.3); }},
      {"sfx/error.ogg", [] { return finish_effect(error_bonk()); }},
      {"sfx/story_sound.ogg", [&] { return render_cue(synth, story_chime(), 1.4); }},
      {"sfx/lose.ogg", [&] { return render_cue(synth, lose_phrase(), 2.9); }},
      {"sfx/win.ogg", [&] { return render_cue(synth, win_fanfare(), 2.9); }},
      {"sfx/money.ogg", [] { return finish_effect(cash_register()); }},
      {"sfx/lightning.ogg", [] { return finish_effect(distant_thunder()); }},
  };
  for (const Style& style : music_styles()) makers[style.entry] = [&synth, &style] { return render_music(synth, style); };
  for (int k = 0; k < 4; ++k)
    makers["sfx/kb_" + std::to_string(k + 1) + ".ogg"] = [k] { return finish_effect(typewriter_key(k), 2.0); };

  std::vector<ZipEntry> entries;
  int serial = 1000;
  for (const EntryName& entry : archive_entries()) {
    const auto maker = makers.find(entry.name);
    if (maker == makers.end()) throw std::runtime_error(std::string("no sound is made for ") + entry.name);
    const Audio audio = maker->second();
    entries.push_back({entry.name, encode_vorbis(audio, vorbis_quality, ++serial)});
    std::printf("%-22s %6.2f s  peak %6.2f dBFS  loudness %6.2f dBFS  %7zu bytes\n", entry.name, audio.seconds(),
                peak_db(audio), loudness_db(audio), entries.back().bytes.size());
  }

  const std::string archive = encrypted_zip(entries, zw::build::archive_password);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(archive.data(), std::streamsize(archive.size()));
  if (!out) throw std::runtime_error("cannot write " + output);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s: %zu entries, %zu bytes, made in %.1f s\n", output.c_str(), entries.size(), archive.size(), took);
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "make_sound_archive: %s\n", e.what());
  return 1;
}
