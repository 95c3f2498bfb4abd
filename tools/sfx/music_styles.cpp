// SPDX-License-Identifier: MIT
#include "sfx/music_styles.h"

namespace zw::sound {

namespace {

// General MIDI programs (0-based) and drum kits used below.
enum Program {
  // Each value is one less than the number in General MIDI lists that count from 1: the flute,
  // number 74 there, is 73 here. The enum is unscoped so that its names convert to the plain int
  // the helpers below take.
  grand_piano = 0, electric_grand = 2, electric_piano = 4, electric_piano_2 = 5, vibraphone = 11, marimba = 12,
  drawbar_organ = 16, accordion = 21, harmonica = 22, nylon_guitar = 24, steel_guitar = 25, jazz_guitar = 26,
  clean_guitar = 27, acoustic_bass = 32, finger_bass = 33, picked_bass = 34, fretless_bass = 35, slap_bass = 36,
  cello = 42, pizzicato = 45, harp = 46, strings = 48, slow_strings = 49, choir = 52, tenor_sax = 66, oboe = 68,
  clarinet = 71, flute = 73, pan_flute = 75, ocarina = 79, warm_pad = 89, banjo = 105, kalimba = 108,
  steel_drums = 114,
};
// Kit numbers overlap the programs above: jazz_kit and acoustic_bass are both 32. Both enums turn
// into int, so the compiler accepts a kit passed to bass() or a program passed to drums(); the
// choice of helper is what keeps them apart.
enum Kit { standard_kit = 0, room_kit = 8, jazz_kit = 32, brush_kit = 40 };

// The braces fill Voice by position, here and in the helpers below, so a change to the order of
// its fields must be carried into all of them. The melody sits at 64, the middle of the MIDI pan
// range, with the highest default volume: lead(accordion, 92) gives {21, 92, 64, 45, 10}.
Voice lead(int program, int volume = 100) { return {program, volume, 64, 45, 10}; }
// The default pan of 50 puts the chords a little left of the melody at 64. A piece can move them
// further, but must then spell out the volume as well, because pan is the last argument:
// chords(nylon_guitar, 76, 40) gives {24, 76, 40, 50, 20}.
Voice chords(int program, int volume = 78, int pan = 50) { return {program, volume, pan, 50, 20}; }
// Stays in the middle like the melody, but with much smaller fourth and fifth values, 15 and 0
// against 45 and 10.
Voice bass(int program, int volume = 92) { return {program, volume, 64, 15, 0}; }
// The kit number goes in the first place, where the other helpers put a program. A pan of 70 sets
// the drums slightly right of the middle.
Voice drums(int kit, int volume = 78) { return {kit, volume, 70, 30, 0}; }
// At pan 80 the pad lies on the other side of the middle from the chords, and its default volume
// of 58 is the lowest of the helpers, so it stays behind them.
Voice pad(int program, int volume = 58) { return {program, volume, 80, 75, 30}; }
// Stands in the pad's place for pieces without one. Its program is -1 because 0 is a real
// instrument, the grand piano, and could not mark an absence.
const Voice no_pad{-1, 0, 64, 0, 0};

}  // namespace

// Hands out one shared, read-only table in the order title, start menu, credits, r1 to r10. The
// first value of each row is also an entry name marked as music in archive_entries(), so a piece
// that is renamed or added has to be changed there too.
const std::vector<Style>& music_styles() {
  // The lambda runs once, on the first call, and its result initialises the static; later calls go
  // straight to the return. Rows are filled by position. The two rows with 3 as their third value,
  // the credits and r4, are also the two that use BassLine::waltz.
  static const std::vector<Style> styles = [] {
    std::vector<Style> s;
    // Bright and welcoming: the title.
    s.push_back({"sfx/intro.ogg", 112, 4, 74, Scale::major, {0, 4, 5, 3, 0, 4, 3, 4}, {3, 4, 2, 5, 1, 4, 0, 4},
                 "AABA", false, 0.0, 1, lead(flute), chords(grand_piano, 74), bass(acoustic_bass), drums(room_kit),
                 pad(strings, 50), Comping::arpeggio, BassLine::root_fifth, Groove::light_pop, 101});
    // Calm, a lazy afternoon: the start menu.
    s.push_back({"sfx/menu.ogg", 80, 4, 65, Scale::major, {0, 5, 1, 4, 0, 5, 3, 4}, {3, 0, 3, 4, 2, 5, 1, 4}, "ABA",
                 true, 0.2, 0, lead(vibraphone), chords(electric_piano, 72), bass(finger_bass), drums(brush_kit, 70),
                 no_pad, Comping::sustained, BassLine::roots, Groove::brushes, 202});
    // Warm, telling a story: the credits and the opening story.
    s.push_back({"sfx/credits.ogg", 96, 3, 58, Scale::major, {0, 3, 4, 0, 5, 3, 1, 4}, {5, 2, 3, 0, 1, 4, 0, 4},
                 "AABA", false, 0.0, 1, lead(clarinet), chords(harp, 80), bass(pizzicato, 96), drums(standard_kit, 60),
                 pad(slow_strings, 62), Comping::arpeggio, BassLine::waltz, Groove::waltz, 303});
    // r1, a sunny morning.
    s.push_back({"sfx/r1.ogg", 104, 4, 67, Scale::major, {0, 3, 0, 4, 0, 3, 4, 0}, {3, 4, 5, 3, 1, 3, 4, 4}, "AABB",
                 false, 0.0, 1, lead(pan_flute), chords(steel_guitar, 70), bass(acoustic_bass), drums(standard_kit, 72),
                 no_pad, Comping::strum, BassLine::root_fifth, Groove::soft_rock, 404});
    // r2, a busy market.
    s.push_back({"sfx/r2.ogg", 132, 4, 69, Scale::dorian, {0, 3, 0, 3, 0, 6, 3, 4}, {2, 6, 3, 0, 2, 6, 4, 4},
                 "AABBA", false, 0.0, 2, lead(accordion, 92), chords(nylon_guitar, 76, 40), bass(picked_bass),
                 drums(standard_kit, 80), no_pad, Comping::offbeat, BassLine::syncopated, Groove::hand_drums, 505});
    // r3, a lazy afternoon in the shade.
    s.push_back({"sfx/r3.ogg", 72, 4, 56, Scale::major, {0, 3, 2, 5, 1, 4, 0, 4}, {3, 3, 0, 0, 1, 4, 0, 4}, "AB",
                 true, 0.33, 0, lead(tenor_sax, 92), chords(drawbar_organ, 60), bass(acoustic_bass),
                 drums(brush_kit, 68), no_pad, Comping::sustained, BassLine::walking, Groove::lazy, 606});
    // r4, an evening breeze.
    s.push_back({"sfx/r4.ogg", 88, 3, 62, Scale::minor, {0, 5, 2, 6, 0, 5, 3, 4}, {2, 6, 0, 5, 2, 6, 3, 4}, "AABA",
                 false, 0.0, 1, lead(oboe, 92), chords(electric_piano_2, 72), bass(cello, 84), drums(standard_kit, 62),
                 pad(strings, 56), Comping::waltz, BassLine::waltz, Groove::ballad, 707});
    // r5, a rainy day.
    s.push_back({"sfx/r5.ogg", 68, 4, 72, Scale::minor, {0, 3, 5, 4, 0, 3, 6, 4}, {5, 2, 6, 0, 5, 3, 4, 4}, "AB",
                 true, 0.0, 0, lead(grand_piano, 96), chords(warm_pad, 70), bass(fretless_bass), drums(brush_kit, 66),
                 no_pad, Comping::sustained, BassLine::roots, Groove::rain, 808});
    // r6, a carnival.
    s.push_back({"sfx/r6.ogg", 138, 4, 72, Scale::major, {0, 3, 4, 0, 0, 3, 4, 0}, {3, 0, 4, 0, 3, 0, 4, 4},
                 "AABBA", false, 0.0, 2, lead(steel_drums, 96), chords(electric_grand, 66, 44), bass(slap_bass, 80),
                 drums(standard_kit, 80), no_pad, Comping::offbeat, BassLine::syncopated, Groove::calypso, 909});
    // r7, a walk in the country.
    s.push_back({"sfx/r7.ogg", 100, 4, 69, Scale::major, {0, 0, 3, 3, 0, 0, 4, 4}, {3, 3, 0, 0, 1, 1, 4, 4}, "AABA",
                 false, 0.25, 1, lead(harmonica, 84), chords(banjo, 70, 44), bass(acoustic_bass), drums(brush_kit, 76),
                 no_pad, Comping::rolls, BassLine::root_fifth, Groove::shuffle, 1010});
    // r8, a jazzy cafe.
    s.push_back({"sfx/r8.ogg", 124, 4, 63, Scale::major, {1, 4, 0, 5, 1, 4, 0, 0}, {3, 3, 2, 5, 1, 4, 0, 4}, "AABA",
                 true, 0.33, 2, lead(jazz_guitar, 100), chords(grand_piano, 70, 44), bass(acoustic_bass, 96),
                 drums(jazz_kit, 76), no_pad, Comping::jazz, BassLine::walking, Groove::swing_ride, 1111});
    // r9, a summer night.
    s.push_back({"sfx/r9.ogg", 76, 4, 64, Scale::major, {0, 2, 3, 0, 5, 3, 1, 4}, {3, 4, 2, 5, 3, 1, 4, 4}, "ABA",
                 false, 0.0, 0, lead(ocarina, 96), chords(kalimba, 74), bass(finger_bass, 86), drums(standard_kit, 64),
                 pad(choir, 50), Comping::arpeggio, BassLine::roots, Groove::night, 1212});
    // r10, a day at the beach.
    s.push_back({"sfx/r10.ogg", 94, 4, 71, Scale::major, {0, 3, 4, 3, 0, 3, 4, 4}, {5, 3, 0, 4, 5, 3, 4, 4}, "ABA",
                 false, 0.15, 1, lead(marimba, 100), chords(clean_guitar, 70, 44), bass(fretless_bass, 96),
                 drums(standard_kit, 74), no_pad, Comping::offbeat, BassLine::one_drop, Groove::one_drop, 1313});
    // The local vector is moved or built in place into the static, so the finished rows are not
    // copied again.
    return s;
  }();
  // The reference stays valid until the program's statics are destroyed, so callers may keep it.
  return styles;
}

}  // namespace zw::sound
