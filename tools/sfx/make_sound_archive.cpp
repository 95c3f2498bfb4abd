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
#include "sound_check/loudness.h"
#include "sound_check/measures.h"

using namespace zw::sound;

namespace {

// Loudness of what the player hears, at the level the game plays each sound
// (its loudest 400 ms, LUFS): the voice reads about -18 there. Every cue
// stays under the voice; a cue that starts with a line sits well under it
// and out of the voice's consonants (1 to 4 kHz), so the line stays clear.
constexpr double under_a_line_lufs = -32.5;
constexpr double speech_band_cut_db = 12.0;
constexpr double ceiling_db = -2.5;  // leaves room for the encoder's small overshoots
// The music as a set, under the voice even at full volume, with peaks low
// enough that the voice, a cue and the music together never reach full scale.
constexpr double music_loudness_lufs = -28.0;
constexpr double music_ceiling_db = -14.0;
constexpr float vorbis_quality = 0.35f;

// The file's loudest 400 ms, for a sound the game plays at `game_level`.
Audio finish_effect(Audio a, double lufs_heard, double game_level = 1.0) {
  level_loudest(a, lufs_heard - 20.0 * std::log10(game_level), ceiling_db);
  return a;
}

Audio brightened(Audio a) {
  filter(a, Biquad::peak(6000.0, 0.7, 8.0));
  return a;
}

// A cue that starts together with a spoken line.
Audio finish_line_cue(Audio a) {
  clear_speech_band(a, speech_band_cut_db);
  return finish_effect(std::move(a), under_a_line_lufs);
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
  return a;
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
  level_integrated(a, music_loudness_lufs, music_ceiling_db);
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
      {"sfx/vorp.ogg", [&] { return finish_effect(render_cue(synth, maker_jingle(), 2.6), -20.0, 0.5); }},
      {"sfx/menu scroll.ogg", [] { return finish_effect(scroll_tick(), -28.0); }},
      // The entry box plays these two at 0.05: brightened, so they are heard
      // over the music, whose highs are soft.
      {"sfx/menu back.ogg", [] { return finish_effect(brightened(erase_tick()), -40.0, 0.05); }},
      {"sfx/menu clear.ogg", [] { return finish_effect(brightened(clear_sweep()), -40.0, 0.05); }},
      {"sfx/menu appear.ogg", [&] { return finish_line_cue(render_cue(synth, menu_appear(), 0.6)); }},
      // A click short enough to pass under a line; the list menu plays it at
      // full level, the entry box at 0.05, where it is a faint tick.
      {"sfx/menu command.ogg", [] { return finish_effect(command_click(), -24.0); }},
      // The chime sounds before its line; only its tail meets it.
      {"sfx/save.ogg", [&] { return finish_effect(render_cue(synth, saved_chime(), 0.75), -22.0); }},
      {"sfx/error.ogg", [] { return finish_effect(error_bonk(), -34.0, 0.25); }},
      {"sfx/story_sound.ogg", [&] { return finish_line_cue(render_cue(synth, story_chime(), 1.0)); }},
      {"sfx/lose.ogg", [&] { return finish_line_cue(render_cue(synth, lose_phrase(), 2.9)); }},
      {"sfx/win.ogg", [&] { return finish_line_cue(render_cue(synth, win_fanfare(), 2.9)); }},
      {"sfx/money.ogg", [] { return finish_line_cue(cash_register()); }},
      {"sfx/lightning.ogg", [] { return finish_effect(distant_thunder(), -34.0, 0.125); }},
  };
  for (const Style& style : music_styles()) makers[style.entry] = [&synth, &style] { return render_music(synth, style); };
  for (int k = 0; k < 4; ++k)
    makers["sfx/kb_" + std::to_string(k + 1) + ".ogg"] = [k] { return finish_effect(typewriter_key(k), -26.0); };

  std::vector<ZipEntry> entries;
  int serial = 1000;
  for (const EntryName& entry : archive_entries()) {
    const auto maker = makers.find(entry.name);
    if (maker == makers.end()) throw std::runtime_error(std::string("no sound is made for ") + entry.name);
    const Audio audio = maker->second();
    entries.push_back({entry.name, encode_vorbis(audio, vorbis_quality, ++serial)});
    const Loudness l = measure_loudness(audio);
    std::printf("%-22s %6.2f s  peak %6.2f dBFS  integrated %6.1f  loudest 400 ms %6.1f LUFS  %7zu bytes\n", entry.name,
                audio.seconds(), peak_db(audio), l.integrated, l.loudest_400ms, entries.back().bytes.size());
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
