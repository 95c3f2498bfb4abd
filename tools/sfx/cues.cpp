// SPDX-License-Identifier: MIT
#include "sfx/cues.h"

#include <initializer_list>

namespace zw::sound {

namespace {

enum Program {
  celesta = 8, glockenspiel = 9, vibraphone = 11, marimba = 12, harp = 46, strings = 48, timpani = 47,
  trumpet = 56, trombone = 57, tuba = 58, french_horn = 60, brass = 61, bassoon = 70, clarinet = 71,
};

void notes(Score& s, int channel, std::initializer_list<Note> list) {
  for (Note n : list) {
    n.channel = channel;
    s.notes.push_back(n);
  }
}

}  // namespace

Score maker_jingle() {
  // Four climbing notes on celesta and vibraphone that open into a warm chord:
  // short enough to be a signature, shaped like a quill's flourish.
  Score s;
  s.bpm = 132;
  s.channels = {{0, celesta, 96, 52, 60, 20}, {1, vibraphone, 100, 76, 60, 10}, {2, strings, 70, 64, 80, 30}};
  notes(s, 0, {{0.0, 0.45, 67, 82}, {0.5, 0.45, 72, 80}, {1.0, 0.45, 76, 84}, {1.5, 0.45, 74, 78}, {2.0, 1.6, 79, 92}});
  notes(s, 1, {{0.0, 0.45, 55, 70}, {0.5, 0.45, 60, 70}, {1.0, 0.45, 64, 72}, {1.5, 0.45, 62, 70}, {2.0, 1.6, 67, 80},
               {2.0, 1.6, 72, 66}});
  notes(s, 2, {{2.0, 1.7, 48, 62}, {2.0, 1.7, 55, 58}, {2.0, 1.7, 64, 56}});
  s.beats = 3.8;
  return s;
}

Score menu_appear() {
  // Pitched low (middle C up to the C above), under the voice's consonants:
  // every menu prompt is spoken over it.
  Score s;
  s.bpm = 120;
  s.channels = {{0, celesta, 90, 60, 55, 10}, {1, vibraphone, 70, 70, 55, 0}};
  notes(s, 0, {{0.0, 0.5, 60, 70}, {0.12, 0.5, 64, 72}, {0.24, 0.6, 67, 76}});
  notes(s, 1, {{0.24, 0.6, 72, 50}});
  s.beats = 0.9;
  return s;
}

Score saved_chime() {
  // A vibraphone answers itself a fifth higher and a marimba seals it below:
  // the sound of something put safely away.
  Score s;
  s.bpm = 110;
  s.channels = {{0, vibraphone, 100, 58, 55, 10}, {1, marimba, 90, 72, 40, 0}, {2, glockenspiel, 60, 64, 55, 0}};
  notes(s, 0, {{0.0, 0.5, 74, 78}, {0.5, 1.2, 81, 84}});
  notes(s, 1, {{0.5, 1.0, 62, 74}, {0.5, 1.0, 69, 66}});
  notes(s, 2, {{0.5, 0.8, 86, 46}});
  s.beats = 1.8;
  return s;
}

Score story_chime() {
  Score s;
  s.bpm = 120;
  s.channels = {{0, harp, 110, 56, 60, 0}, {1, vibraphone, 60, 72, 60, 0}};
  notes(s, 0, {{0.0, 1.4, 62, 70}, {0.1, 1.3, 66, 72}, {0.2, 1.2, 69, 74}, {0.3, 1.2, 74, 80}});
  notes(s, 1, {{0.3, 1.2, 74, 52}});
  s.beats = 1.6;
  return s;
}

Score win_fanfare() {
  // Triplet pick-up into a held major chord, trumpets over horns and timpani.
  Score s;
  s.bpm = 126;
  s.channels = {{0, trumpet, 92, 56, 50, 0}, {1, brass, 76, 72, 50, 10}, {2, timpani, 90, 64, 40, 0},
                {3, french_horn, 84, 64, 55, 0}};
  notes(s, 0, {{0.0, 0.3, 67, 86}, {0.333, 0.3, 67, 80}, {0.667, 0.3, 67, 84}, {1.0, 0.9, 72, 96}, {2.0, 0.45, 76, 88},
               {2.5, 1.5, 79, 100}});
  notes(s, 1, {{1.0, 0.9, 64, 70}, {1.0, 0.9, 60, 70}, {2.5, 1.5, 64, 78}, {2.5, 1.5, 67, 76}, {2.5, 1.5, 72, 76}});
  notes(s, 3, {{1.0, 0.9, 55, 70}, {2.5, 1.5, 48, 76}, {2.5, 1.5, 55, 72}});
  notes(s, 2, {{1.0, 0.5, 48, 90}, {2.5, 0.5, 43, 80}, {2.75, 0.5, 48, 100}});
  s.beats = 4.2;
  return s;
}

Score lose_phrase() {
  // Four slow steps down in a trombone, with a bassoon below: a gentle
  // "oh well", not a punishment.
  Score s;
  s.bpm = 100;
  s.channels = {{0, trombone, 96, 60, 50, 0}, {1, bassoon, 84, 70, 50, 0}, {2, clarinet, 64, 56, 55, 0}};
  notes(s, 0, {{0.0, 0.7, 60, 80}, {0.75, 0.7, 59, 76}, {1.5, 0.7, 58, 74}, {2.25, 1.6, 57, 72}});
  notes(s, 1, {{0.0, 0.7, 48, 70}, {0.75, 0.7, 47, 68}, {1.5, 0.7, 46, 66}, {2.25, 1.6, 45, 66}});
  notes(s, 2, {{2.25, 1.6, 64, 50}, {2.25, 1.6, 60, 46}});
  s.beats = 4.0;
  return s;
}

}  // namespace zw::sound
