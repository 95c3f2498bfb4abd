// SPDX-License-Identifier: MIT
#pragma once
// Writes a little looping piece from a style: a melody over a chord
// progression, with accompaniment, a bass line and a drum groove.
#include <cstdint>
#include <string>
#include <vector>

#include "sfx/score.h"

namespace zw::sound {

// The channels of a composed piece (drums play on drum_channel).
inline constexpr int lead_channel = 0, harmony_channel = 1, bass_channel = 2, pad_channel = 3;

enum class Scale { major, minor, dorian, mixolydian };
// How the accompaniment plays the chords.
enum class Comping { sustained, arpeggio, strum, offbeat, waltz, jazz, rolls };
enum class BassLine { roots, root_fifth, walking, syncopated, waltz, one_drop };
enum class Groove { light_pop, brushes, waltz, hand_drums, swing_ride, calypso, one_drop, shuffle, night, rain, soft_rock, ballad, lazy };

struct Voice {
  int program = 0;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
};

struct Style {
  std::string entry;  // archive entry, e.g. "sfx/r1.ogg"
  double bpm = 100.0;
  int meter = 4;      // beats per bar
  int tonic = 60;     // key of the tonic in the melody's register
  Scale scale = Scale::major;
  std::vector<int> verse, bridge;  // chord roots, one per bar, as scale steps from the tonic (0 = I)
  std::string form = "AABA";       // A = verse, B = bridge
  bool sevenths = false;
  double swing = 0.0;  // 0 straight eighths; 1/3 fully swung
  int busyness = 1;    // 0 calm, 1 moving, 2 busy melody
  Voice lead, harmony, bass, drums;
  Voice pad;  // a second, sustained harmony part; program < 0 for none
  Comping comping = Comping::sustained;
  BassLine bass_line = BassLine::roots;
  Groove groove = Groove::light_pop;
  std::uint64_t seed = 1;
};

Score compose(const Style& style);

}  // namespace zw::sound
