// SPDX-License-Identifier: MIT
#pragma once
// A piece written for the General MIDI synthesiser: the instrument of each
// channel and the notes, timed in beats.
#include <vector>

namespace zw::sound {

inline constexpr int drum_channel = 9;  // General MIDI percussion

struct Channel {
  int channel = 0;
  int program = 0;  // General MIDI program (0-based); a kit number on the drum channel
  int volume = 100;  // controller 7
  int pan = 64;      // controller 10
  int reverb = 40;   // controller 91
  int chorus = 0;    // controller 93
};

struct Note {
  double beat = 0.0;    // start
  double length = 1.0;  // in beats
  int key = 60;
  int velocity = 80;
  int channel = 0;
};

struct Score {
  double bpm = 120.0;
  double beats = 0.0;  // length of the piece; a looping piece repeats after it
  std::vector<Channel> channels;
  std::vector<Note> notes;

  double seconds_per_beat() const { return 60.0 / bpm; }
};

}  // namespace zw::sound
