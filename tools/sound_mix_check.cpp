// SPDX-License-Identifier: MIT
// The sound check: the built archive measured as the player hears it, with
// the game's own voice, levels and timing, against the mix's targets. Prints
// one table and ends with status 1 when a target is missed.
//
//   sound_mix_check [sfx.zip]
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "build_settings.h"
#include "sound_check/archive_entries.h"
#include "sound_check/game_scenes.h"
#include "sound_check/game_voice.h"
#include "sound_check/loudness.h"
#include "sound_check/octave_bands.h"
#include "sound_check/ogg_decode.h"

using namespace zw::sound;

namespace {

// The voice's own figures: the game's default rate and its slowest and
// (practically) fastest; the rate has no upper limit in the options.
constexpr int default_rate = 230, slowest_rate = 50, fastest_rate = 450;

// The voice_over and feedback_over figures are least margins; the loudest cue, the true peak and
// the music spread are upper limits.
constexpr double voice_over_cue_lu = 10.0;
constexpr double voice_over_cue_band_db = 6.0;
constexpr double click_overlap_ms = 100.0;  // a click this short on a line is exempt
constexpr double loudest_cue_lufs = -16.0;
constexpr double voice_over_music_default_lu = 20.0;
constexpr double voice_over_music_half_lu = 10.0;
constexpr double feedback_over_music_db = 3.0;
constexpr double voice_true_peak_dbtp = -3.0;
constexpr double music_spread_lu = 2.0;
constexpr std::array<double, 3> speech_bands = {1000, 2000, 4000};

// Turns a gain into the decibels it adds to a level: 0.5 gives about -6. Zero gives -200, which
// keeps later sums finite.
double db(double gain) { return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0; }

// Raised only by verdict, and read at the end of main to choose the last row and the exit status.
int missed = 0;

void row(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::printf("\n");
}

// "ok" or "MISSED" for a figure against its target, counting misses.
const char* verdict(bool held) {
  // Each call with false adds a miss, so a target must be judged by one call only, even if its
  // result is printed twice.
  if (!held) ++missed;
  return held ? "ok" : "MISSED";
}

std::size_t frames_at(double ms) { return static_cast<std::size_t>(std::llround(ms * sample_rate / 1000.0)); }

// Returns a linear amplitude, not decibels, and 0 for an empty sound.
double peak(const Audio& a) {
  float p = 0.0f;
  for (std::size_t i = 0; i < a.frames(); ++i) p = std::max({p, std::fabs(a.left[i]), std::fabs(a.right[i])});
  return p;
}

// The highest and the lowest sample of a sound, over both channels.
std::pair<double, double> extremes(const Audio& a) {
  // Both start at 0, so hi is never negative and lo never positive, and an empty sound gives 0 and
  // 0.
  double hi = 0.0, lo = 0.0;
  for (std::size_t i = 0; i < a.frames(); ++i)
    for (float s : {a.left[i], a.right[i]}) {
      hi = std::max(hi, double(s));
      lo = std::min(lo, double(s));
    }
  return {hi, lo};
}

int clipped_samples(const Audio& a) {
  // This is the largest positive 16-bit sample. A sample must exceed it to count, so exactly this
  // value passes while 1.0 and -1.0 do not. The channels count separately: one frame can add 2.
  constexpr float full_scale = 32767.0f / 32768.0f;
  int n = 0;
  for (std::size_t i = 0; i < a.frames(); ++i) n += (std::fabs(a.left[i]) > full_scale) + (std::fabs(a.right[i]) > full_scale);
  return n;
}

Audio joined(const std::vector<Audio>& lines) {
  Audio all;
  const std::size_t gap = frames_at(300);  // the pause between two lines
  for (const Audio& l : lines) {
    all.left.insert(all.left.end(), l.left.begin(), l.left.end());
    all.right.insert(all.right.end(), l.right.begin(), l.right.end());
    // The gap follows the last line as well.
    all.resize(all.frames() + gap);
  }
  return all;
}

// The loudest tenth of the music's 50 ms blocks in one octave band.
double loud_tenth_db(const Audio& music, double centre) {
  std::vector<double> blocks = block_powers_db(octave_band(music, centre));
  if (blocks.empty()) return -200.0;
  // Picks the lower edge of the loudest tenth, not its mean: of 200 blocks it takes index 180,
  // with 180 blocks no louder than it. One loud hit in the music therefore hardly moves the
  // figure.
  auto at = blocks.begin() + std::ptrdiff_t(blocks.size() * 9 / 10);
  std::nth_element(blocks.begin(), at, blocks.end());
  return *at;
}

double loudest_block_db(const Audio& a) {
  const auto blocks = block_powers_db(a);
  if (blocks.empty()) return power_db(a, 0, a.frames());  // shorter than a block: the whole of it
  return *std::max_element(blocks.begin(), blocks.end());
}

}  // namespace

// Everything is loaded and spoken first, then each section prints its rows and passes its figures
// on: the files' loudness and the voice's feed the music margins, and the mixes built scene by
// scene are kept for the worst case at the end. Status 2 means the check could not be made, 1 that
// a target was missed.
int main(int argc, char** argv) try {
  const std::string archive = argc > 1 ? argv[1] : ZW_GAME_DIR "/sfx.zip";
  std::map<std::string, Audio> sounds;
  std::vector<std::string> music;
  for (const EntryName& e : archive_entries()) {
    // A missing entry and an undecodable one end the same way: decoded stays empty, and the run
    // stops before any line is spoken.
    const auto bytes = read_entry(archive, e.name, zw::build::archive_password);
    auto decoded = bytes ? decode_ogg(*bytes) : std::nullopt;
    if (!decoded) {
      std::fprintf(stderr, "sound_mix_check: %s cannot be read from %s\n", e.name, archive.c_str());
      return 2;
    }
    sounds[e.name] = std::move(decoded->audio);
    if (e.kind == Kind::music) music.push_back(e.name);
  }

  // Lines keep the order of the scenes, so voice[rate][i] is the line of scene i. The later
  // sections rely on this shared index.
  std::vector<std::string> lines;
  for (const Scene& s : scenes_with_lines()) lines.push_back(s.line);
  std::map<int, std::vector<Audio>> voice;
  for (int rate : {default_rate, slowest_rate, fastest_rate}) voice[rate] = speak_lines_as_heard(lines, {rate, 1.0});

  row("Sound check of %s (loudness ITU-R BS.1770-4 by libebur128; LUFS, LU, dBTP)", archive.c_str());
  row("");
  row("%-22s %7s %8s %10s %9s %6s   %s", "entry", "seconds", "integr.", "loud400ms", "true pk", "LRA", "loudest 400 ms at its game level (target <= -16 LUFS)");
  std::map<std::string, Loudness> measured;
  for (const EntryName& e : archive_entries()) {
    const Audio& a = sounds[e.name];
    const Loudness l = measured[e.name] = measure_loudness(a);
    std::string uses;
    bool held = true;
    for (const EffectUse& u : effect_uses()) {
      if (u.entry != e.name) continue;
      // A gain shifts loudness by its own decibels, so the file is measured once and not again per
      // level. A cue at -10 LUFS with a gain of 0.5 comes to about -16.02 and just meets the
      // limit.
      const double at_level = l.loudest_400ms + db(effect_gain(u.level));
      char text[64];
      std::snprintf(text, sizeof text, "%s%.3g: %.1f", uses.empty() ? "" : ", ", u.level, at_level);
      uses += text;
      // One use above the limit fails the entry, whatever its other levels read.
      held = held && at_level <= loudest_cue_lufs;
    }
    if (e.kind == Kind::music) uses = "(music)";
    // verdict runs only for effects, so a music entry cannot add a miss here.
    row("%-22s %7.2f %8.1f %10.1f %9.1f %6.1f   %s%s", e.name, a.seconds(), l.integrated, l.loudest_400ms, l.true_peak,
        l.range, uses.c_str(), e.kind == Kind::effect ? (std::string("  ") + verdict(held)).c_str() : "");
  }
  double loudest_track = -200.0, quietest_track = 0.0, files_true_peak = -200.0;
  for (const auto& [name, l] : measured) {
    // Stands before the music filter because this target covers effects too.
    files_true_peak = std::max(files_true_peak, l.true_peak);
    if (std::find(music.begin(), music.end(), name) == music.end()) continue;
    loudest_track = std::max(loudest_track, l.integrated);
    quietest_track = std::min(quietest_track, l.integrated);
  }
  row("%-40s %7.1f dBTP  (target < 0)  %s", "highest true peak of any file", files_true_peak, verdict(files_true_peak < 0.0));
  row("%-40s %7.1f LU    (target <= %.0f)  %s", "music tracks: loudest minus quietest", loudest_track - quietest_track,
      music_spread_lu, verdict(loudest_track - quietest_track <= music_spread_lu));

  row("");
  row("The voice (the game's first voice, speech volume 1), %zu game lines:", lines.size());
  for (auto& [rate, spoken] : voice) {
    // The integrated figure is taken over all lines together, but the momentary and peak figures
    // line by line: with pauses of 300 ms, a 400 ms window over the joined lines could reach from
    // one line into the next.
    const Loudness l = measure_loudness(joined(spoken));
    double loudest = -200.0, true_peak = -200.0;
    for (const Audio& a : spoken) {
      const Loudness one = measure_loudness(a);
      loudest = std::max(loudest, one.loudest_400ms);
      true_peak = std::max(true_peak, one.true_peak);
    }
    row("  %3d words a minute%s: integrated %6.1f, loudest 400 ms %6.1f, true peak %5.1f dBTP (target <= %.0f)  %s", rate,
        rate == default_rate ? " (default)" : "", l.integrated, loudest, true_peak, voice_true_peak_dbtp,
        verdict(true_peak <= voice_true_peak_dbtp));
  }
  // The reference for the music margins further down.
  const double voice_lufs = measure_loudness(joined(voice[default_rate])).integrated;

  row("");
  row("Cues with their line at the default rate: voice minus cue over their overlap (targets >= %.0f LU, bands >= %.0f dB;", voice_over_cue_lu, voice_over_cue_band_db);
  row("clicks on a line for under %.0f ms exempt), and the sum's highest peak at speech volume 1 at any of the three", click_overlap_ms);
  row("rates (no clipped sample):");
  row("  %-22s %8s %9s %7s %7s %7s %9s %8s", "scene", "overlap", "voice-cue", "1 kHz", "2 kHz", "4 kHz", "sum peak", "clipped");
  std::vector<Audio> sums;
  for (std::size_t i = 0; i < scenes_with_lines().size(); ++i) {
    const Scene& s = scenes_with_lines()[i];
    const Audio& line = voice[default_rate][i];
    // Grows to hold the line at the default rate and every cue to its end, so that voice and cues
    // can be laid on one time axis from frame 0.
    std::size_t frames = frames_at(s.line_at_ms) + line.frames();
    double cues_end_ms = 0.0;
    for (const CueStart& c : s.cues) {
      frames = std::max(frames, frames_at(c.at_ms) + sounds[c.entry].frames());
      cues_end_ms = std::max(cues_end_ms, c.at_ms + sounds[c.entry].seconds() * 1000.0);
    }
    // The gain is 1 because the recording already carries the level the mixer gave the voice.
    const Audio spoken = placed(line, frames, frames_at(s.line_at_ms), 1.0);
    Audio cues(frames);
    // Starts beyond any real time. A scene without cues keeps it, so from_ms lies after to_ms and
    // the overlap comes out as 0.
    double cues_start_ms = 1e9;
    for (const CueStart& c : s.cues) {
      add(cues, placed(sounds[c.entry], frames, frames_at(c.at_ms), effect_gain(c.level)));
      cues_start_ms = std::min(cues_start_ms, c.at_ms);
    }
    // The overlap is one stretch, from the later start to the earlier end, and includes pauses
    // between cues. Cues from 0 to 400 ms under a line from 150 to 1150 ms overlap from 150 to
    // 400, which is 250 ms.
    const double from_ms = std::max(cues_start_ms, s.line_at_ms);
    const double to_ms = std::min(cues_end_ms, s.line_at_ms + line.seconds() * 1000.0);
    // The sum at every rate: a slower line is louder and lasts longer.
    double sum_peak = 0.0;
    int clipped = 0;
    for (const auto& at_rate : voice) {
      const Audio& said = at_rate.second[i];
      // At a slower rate the line can outlast frames, which was sized for the default rate, so
      // each sum gets its own length.
      Audio sum = placed(said, std::max(frames, frames_at(s.line_at_ms) + said.frames()), frames_at(s.line_at_ms), 1.0);
      add(sum, cues);
      sum_peak = std::max(sum_peak, peak(sum));
      clipped += clipped_samples(sum);
      // Adds one mix per rate for each scene, in scene order; the worst-case search turns the
      // position back into a scene.
      sums.push_back(std::move(sum));
    }
    const double overlap_ms = std::max(0.0, to_ms - from_ms);
    std::string figures;
    // A clipped sample fails the scene even for an exempt click, since the exemption lifts only
    // the margins.
    bool held = clipped == 0;
    if (overlap_ms > 0.0) {
      const std::size_t from = frames_at(from_ms), to = frames_at(to_ms);
      // Both sides are read over the same frames, so silence outside the overlap cannot weaken
      // either figure.
      const double lu = span_loudness(spoken, from, to) - span_loudness(cues, from, to);
      const bool exempt = overlap_ms < click_overlap_ms;
      char text[96];
      std::snprintf(text, sizeof text, "%9.1f", lu);
      figures = text;
      held = held && (exempt || lu >= voice_over_cue_lu);
      for (double centre : speech_bands) {
        // The whole sound is filtered before the stretch is cut out, so the filter does not start
        // afresh at the overlap's first frame.
        const double band = power_db(octave_band(spoken, centre), from, to) - power_db(octave_band(cues, centre), from, to);
        std::snprintf(text, sizeof text, " %7.1f", band);
        figures += text;
        held = held && (exempt || band >= voice_over_cue_band_db);
      }
      if (exempt) figures += "  (click)";
    } else {
      figures = "  no overlap";
    }
    row("  %-22s %6.0fms %s %8.1f %8d  %s", s.what.c_str(), overlap_ms, figures.c_str(), db(sum_peak), clipped,
        verdict(held));
  }

  row("");
  row("The music under the voice: voice (default rate, %.1f LUFS) minus the loudest track (%.1f LUFS at full volume):", voice_lufs, loudest_track);
  for (int steps : music_volume_steps()) {
    // Silent music has no level to compare with, so this step gets a row but no verdict.
    if (steps == 0) {
      row("  music volume   0/128 (  0%%): silent");
      continue;
    }
    // With the voice at -20 LUFS, a track at -18 and a music gain of 0.1 (-20 dB), the margin is
    // -20 - (-38) = 18 LU.
    const double lu = voice_lufs - (loudest_track + db(music_gain(steps)));
    // -1e9 marks a step that has no target: its margin is printed for information and cannot count
    // as a miss.
    const double target = steps == default_music_steps ? voice_over_music_default_lu : steps == 64 ? voice_over_music_half_lu : -1e9;
    if (target > -1e9)
      row("  music volume %3d/128 (%3d%%): %6.1f LU (target >= %.0f)  %s", steps, steps * 100 / 128, lu, target, verdict(lu >= target));
    else
      row("  music volume %3d/128 (%3d%%): %6.1f LU", steps, steps * 100 / 128, lu);
  }

  row("");
  row("Quiet feedback over the music at the default volume, in the cue's loudest octave band (its loudest 50 ms");
  row("against the loudest tenth of the loudest track's 50 ms blocks in that band; target >= %.0f dB):", feedback_over_music_db);
  std::map<double, double> music_bands;  // centre: loud tenth at the default volume
  // Keeps the highest figure among the tracks for each band, so different bands may take theirs
  // from different tracks.
  for (double centre : octave_centres)
    for (const std::string& name : music)
      music_bands[centre] = std::max(music_bands.count(centre) ? music_bands[centre] : -200.0,
                                     loud_tenth_db(sounds[name], centre) + db(music_gain(default_music_steps)));
  for (const EffectUse& cue : quiet_feedback()) {
    // The cue is judged only in the band where it is strongest. If no band rises above -200, the
    // centre stays 0, the map lookup below adds a 0 for it, and the margin of -200 misses the
    // target.
    double best_centre = 0.0, best = -200.0;
    for (double centre : octave_centres) {
      const double level = loudest_block_db(octave_band(sounds[cue.entry], centre)) + db(effect_gain(cue.level));
      if (level > best) {
        best = level;
        best_centre = centre;
      }
    }
    const double over = best - music_bands[best_centre];
    row("  %-20s at %.3g: loudest in the %4.0f Hz band, %6.1f dB over the music  %s", cue.entry.c_str(), cue.level, best_centre,
        over, verdict(over >= feedback_over_music_db));
  }

  row("");
  // The music loops for ever and a line may start at any moment of it, so
  // the worst moment lines its highest sample up with the mix's highest.
  double worst = 0.0;
  std::string worst_scene, worst_track;
  for (std::size_t i = 0; i < sums.size(); ++i)
    for (const std::string& name : music) {
      // The tracks enter without a gain, that is, at full volume.
      const auto [mix_hi, mix_lo] = extremes(sums[i]);
      const auto [music_hi, music_lo] = extremes(sounds[name]);
      // Tops add to tops and bottoms to bottoms, since peaks of opposite sign cancel. A mix of 0.6
      // and -0.3 with music of 0.2 and -0.6 gives 0.8 above and 0.9 below, so 0.9 counts. Because
      // extremes joins the channels, this is an upper bound: a left peak may be paired with a
      // right one.
      const double sum = std::max(mix_hi + music_hi, -(mix_lo + music_lo));
      if (sum > worst) {
        worst = sum;
        // Undoes the order of sums: with three rates, entries 0 to 2 belong to scene 0 and 3 to 5
        // to scene 1.
        worst_scene = scenes_with_lines()[i / voice.size()].what;
        worst_track = name;
      }
    }
  row("Worst case (%s, %s at 128/128, speech volume 1): sum peak %.2f dBFS (target < 0, no clipped sample)  %s",
      worst_scene.c_str(), worst_track.c_str(), db(worst), verdict(worst < 32767.0 / 32768.0));
  row("");
  // The second format has no placeholder; printf ignores the extra argument.
  row(missed ? "%d target(s) missed." : "Every target holds.", missed);
  return missed ? 1 : 0;
} catch (const std::exception& e) {
  // Failures of the meter or the speech recording arrive here as exceptions, and status 2 keeps
  // them apart from a missed target.
  std::fprintf(stderr, "sound_mix_check: %s\n", e.what());
  return 2;
}
