// SPDX-License-Identifier: MIT
// Prints the figures of every entry of the built sound archive: duration,
// peak, loudness (BS.1770: integrated and loudest 400 ms, LUFS; true peak,
// dBTP), and for music the loop seam and the nearest other track. How the
// sounds sit under the voice is the sound check's (sound_mix_check).
//
//   sound_report [sfx.zip]
#include <cstdio>
#include <string>
#include <vector>

#include "build_settings.h"
#include "sound_check/archive_entries.h"
#include "sound_check/loudness.h"
#include "sound_check/measures.h"
#include "sound_check/ogg_decode.h"

using namespace zw::sound;

int main(int argc, char** argv) {
  const std::string archive = argc > 1 ? argv[1] : ZW_GAME_DIR "/sfx.zip";
  struct Track {
    std::string name;
    Fingerprint print;
  };
  std::vector<Track> tracks;
  std::printf("%-22s %8s %10s %10s %10s %10s %10s\n", "entry", "seconds", "true peak", "integrated", "loud 400ms", "seam",
              "step p99");
  for (const EntryName& e : archive_entries()) {
    const auto bytes = read_entry(archive, e.name, zw::build::archive_password);
    const auto decoded = bytes ? decode_ogg(*bytes) : std::nullopt;
    if (!decoded) {
      std::printf("%-22s unreadable\n", e.name);
      continue;
    }
    const Audio& a = decoded->audio;
    const Loudness l = measure_loudness(a);
    if (e.kind == Kind::music) {
      const LoopSeam seam = loop_seam(a);
      std::printf("%-22s %8.2f %10.2f %10.2f %10.2f %10.5f %10.5f  %zu bytes\n", e.name, a.seconds(), l.true_peak,
                  l.integrated, l.loudest_400ms, seam.jump, seam.ordinary_step, bytes->size());
      tracks.push_back({e.name, fingerprint(a)});
      std::printf("%-22s its two samplings differ by %.4f\n", "", fingerprint_distance(fingerprint(a, 0, 2), fingerprint(a, 1, 2)));
    } else {
      std::printf("%-22s %8.2f %10.2f %10.2f %10.2f %21s  %zu bytes\n", e.name, a.seconds(), l.true_peak, l.integrated,
                  l.loudest_400ms, "", bytes->size());
    }
  }
  for (const Track& t : tracks) {
    double nearest = 1e9;
    std::string who;
    for (const Track& u : tracks) {
      if (&t == &u) continue;
      const double d = fingerprint_distance(t.print, u.print);
      if (d < nearest) {
        nearest = d;
        who = u.name;
      }
    }
    std::printf("%-22s nearest other track %-14s at distance %.4f\n", t.name.c_str(), who.c_str(), nearest);
  }
  return 0;
}
