// SPDX-License-Identifier: MIT
#include "sfx/composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "sfx/random.h"

namespace zw::sound {

namespace {

// Turns a style into a score of timed notes. compose checks the chords and runs a Composer, whose
// write sets up the channels and then goes through the form: the melody for a whole section, then
// harmony, bass and drums bar by bar. The parts work in beats and scale steps, turn steps into
// keys through pitch, and hand their notes to add, which applies the swing. They share the
// generator rng_, so the order of the calls shapes the result: a draw added or moved in one part
// shifts what the later ones get.
const int* steps_of(Scale s) {
  static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
  static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
  static const int dorian[7] = {0, 2, 3, 5, 7, 9, 10};
  static const int mixolydian[7] = {0, 2, 4, 5, 7, 9, 10};
  switch (s) {
    case Scale::minor: return minor;
    case Scale::dorian: return dorian;
    case Scale::mixolydian: return mixolydian;
    default: return major;
  }
}

// Rounds down where plain division rounds towards zero, for a positive b: -1 by 7 gives -(7 / 7) =
// -1, not 0. pitch needs this for steps below the tonic.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A note value within the bar: where it starts and how long it lasts, in beats.
struct Cell {
  double at, length;
};
using BarRhythm = std::vector<Cell>;

// The bars a melody may draw from. A pick is uniform over the pool, so a rhythm inserted twice is
// twice as likely: in four beats at busyness 2 the pool holds 4 calm, 10 moving and 6 busy
// entries. A meter other than 3 gets the four-beat rhythms.
std::vector<BarRhythm> rhythms(int meter, int busyness) {
  std::vector<BarRhythm> calm, moving, busy;
  if (meter == 3) {
    calm = {{{0, 2}, {2, 1}}, {{0, 1}, {1, 2}}, {{0, 3}}};
    moving = {{{0, 1}, {1, 1}, {2, 1}}, {{0, 1.5}, {1.5, 0.5}, {2, 1}}, {{0, 2}, {2, 0.5}, {2.5, 0.5}}};
    busy = {{{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 1}}, {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}}};
  } else {
    calm = {{{0, 2}, {2, 2}}, {{0, 3}, {3, 1}}, {{0, 1}, {1, 1}, {2, 2}}, {{0, 1.5}, {1.5, 0.5}, {2, 2}}};
    moving = {{{0, 1}, {1, 1}, {2, 1}, {3, 1}},
              {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}},
              {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 2}},
              {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 2}},
              {{0.5, 0.5}, {1, 1}, {2, 1.5}, {3.5, 0.5}}};
    busy = {{{0, 0.5}, {0.5, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 1}},
            {{0, 0.5}, {0.5, 1}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
            {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}}};
  }
  // The calm rhythms are in at any busyness, so the pool is never empty, as the picks by remainder
  // need.
  std::vector<BarRhythm> pool = calm;
  if (busyness >= 1) pool.insert(pool.end(), moving.begin(), moving.end());
  if (busyness >= 1) pool.insert(pool.end(), moving.begin(), moving.end());  // moving cells weigh double
  if (busyness >= 2) {
    pool.insert(pool.end(), busy.begin(), busy.end());
    pool.insert(pool.end(), busy.begin(), busy.end());
  }
  return pool;
}

// Drum lines: one General MIDI percussion key and one character per
// sixteenth note: x accented, o played, . ghosted, - silent.
struct DrumLine {
  int key;
  const char* steps;
};
struct GrooveLines {
  std::vector<DrumLine> bar, fill;  // the fill is added in the last bar of a section
};

// The waltz and ballad lines have 12 steps, the others 16. write_drums stops at the end of the
// string or of the bar, whichever comes first: a 12-step groove leaves the fourth beat of a
// four-beat bar silent, and in three beats a fill that starts at step 12 is not heard.
GrooveLines groove_lines(Groove g) {
  switch (g) {
    case Groove::light_pop:
      return {{{36, "x-----o-x-------"}, {37, "----o-------o---"}, {70, "o.o.o.o.o.o.o.o."}, {42, "--o---o---o---o-"}},
              {{47, "------------o---"}, {45, "--------------o-"}}};
    case Groove::brushes:
      return {{{36, "o-------.-------"}, {38, "----o-------o---"}, {44, "----o-------o---"}, {42, "o-.-o-.-o-.-o-.-"}},
              {{38, "------------o.o."}}};
    case Groove::waltz:
      return {{{36, "x-----------"}, {37, "----o---o---"}, {42, "o---o-.-o---"}}, {{81, "--------o---"}}};
    case Groove::hand_drums:
      return {{{36, "x-----o---x-----"}, {64, "----o--o------o-"}, {63, "--o-----o-o--o--"}, {54, "o-o-x-o-o-o-x-o-"}},
              {{62, "------------oooo"}}};
    case Groove::swing_ride:
      return {{{51, "x---o-.-x---o-.-"}, {44, "----o-------o---"}, {36, ".-------.-------"}, {38, "------.-------.-"}},
              {{38, "--------o---o-o-"}}};
    case Groove::calypso:
      return {{{36, "x---x---x---x---"}, {75, "x--x--x---x-x---"}, {37, "---o--o----o--o-"}, {62, "--o---o---o---oo"}},
              {{65, "------------o-o-"}, {66, "-------------o-o"}}};
    case Groove::one_drop:
      return {{{36, "--------x-------"}, {37, "--------x-------"}, {42, "o-o-o-o-o-o-o-o-"}, {70, "-.-.-.-.-.-.-.-."}},
              {{46, "--------------o-"}}};
    case Groove::shuffle:
      return {{{36, "x-------x-------"}, {38, ".-o-.-o-.-o-.-o-"}, {44, "----o-------o---"}}, {{38, "------------oooo"}}};
    case Groove::night:
      return {{{36, "x---------o-----"}, {37, "--------o-------"}, {70, "o-.-o-.-o-.-o-.-"}}, {{81, "x---------------"}}};
    case Groove::rain:
      return {{{51, "o---o---o---o---"}, {36, ".-------.-------"}, {37, "--------.-------"}}, {{53, "------------o---"}}};
    case Groove::soft_rock:
      return {{{36, "x-------x-o-----"}, {37, "----o-------o---"}, {51, "o-o-o-o-o-o-o-o-"}}, {{45, "------------o-o-"}}};
    case Groove::lazy:
      return {{{36, "o-------o-------"}, {38, "----.-------.---"}, {51, "o---o-.-o---o-.-"}, {44, "----o-------o---"}},
              {{38, "------------.-o-"}}};
    case Groove::ballad:
      return {{{36, "x-----------"}, {42, "o-.-o-.-o-.-"}, {37, "----o-------"}}, {{81, "--------o---"}}};
  }
  // Every groove returns above; a value outside the enumeration gets no drums.
  return {};
}

class Composer {
 public:
  explicit Composer(const Style& s) : s_(s), rng_(s.seed), steps_(steps_of(s.scale)) {}

  // Appends to score_, so one Composer writes one piece.
  Score write() {
    score_.bpm = s_.bpm;
    score_.channels = {
        {lead_channel, s_.lead.program, s_.lead.volume, s_.lead.pan, s_.lead.reverb, s_.lead.chorus},
        {harmony_channel, s_.harmony.program, s_.harmony.volume, s_.harmony.pan, s_.harmony.reverb, s_.harmony.chorus},
        {bass_channel, s_.bass.program, s_.bass.volume, s_.bass.pan, s_.bass.reverb, s_.bass.chorus},
        {drum_channel, s_.drums.program, s_.drums.volume, s_.drums.pan, s_.drums.reverb, s_.drums.chorus},
    };
    // write_harmony makes the same test before it plays the pad, so that no notes go to a channel
    // that was not set up.
    if (s_.pad.program >= 0)
      score_.channels.push_back({pad_channel, s_.pad.program, s_.pad.volume, s_.pad.pan, s_.pad.reverb, s_.pad.chorus});

    int bar = 0;
    for (std::size_t i = 0; i < s_.form.size(); ++i) {
      const bool bridge = s_.form[i] == 'B';
      const auto& chords = bridge ? s_.bridge : s_.verse;
      const bool last_section = i + 1 == s_.form.size();
      write_melody(bar, chords, bridge, last_section);
      for (std::size_t b = 0; b < chords.size(); ++b) {
        // The walking bass leads into the following chord, so the last bar of a section looks
        // ahead to the first chord of the next one.
        const int next = b + 1 < chords.size() ? chords[b + 1] : next_section_chord(i);
        write_harmony(bar + int(b), chords[b]);
        write_bass(bar + int(b), chords[b], next);
        write_drums(bar + int(b), b + 1 == chords.size());
      }
      bar += int(chords.size());
    }
    // The length is counted in whole bars, not to the end of the last note, so that a loop comes
    // round on the beat.
    score_.beats = double(bar * s_.meter);
    return score_;
  }

 private:
  int next_section_chord(std::size_t section) const {
    // The last section wraps round to the first, because the piece loops.
    const std::size_t n = (section + 1) % s_.form.size();
    return (s_.form[n] == 'B' ? s_.bridge : s_.verse).front();
  }

  // A scale step (0 = tonic, 7 = the octave above) to a key number.
  int pitch(int index) const {
    // With tonic 60 in major, step -1 lies in octave -1 at place 6 of the scale: 60 - 12 + 11 =
    // 59.
    const int octave = floor_div(index, 7);
    return s_.tonic + 12 * octave + steps_[index - 7 * octave];
  }

  // Thirds stacked within the scale, so the scale decides whether a chord is major or minor. Steps
  // may pass 7: root 4 gives 4, 6, 8.
  std::vector<int> chord_steps(int root) const {
    std::vector<int> c = {root, root + 2, root + 4};
    if (s_.sevenths) c.push_back(root + 6);
    return c;
  }

  // Places each chord tone in the octave that starts at `low`, lowest first.
  std::vector<int> voicing(int root, int low) const {
    std::vector<int> keys;
    for (int step : chord_steps(root)) {
      int k = pitch(step);
      while (k < low) k += 12;
      while (k >= low + 12) k -= 12;
      keys.push_back(k);
    }
    // Folding into the octave can turn the chord over, so the first key need not be the root. With
    // tonic 60 in major, root 4 and low 60, the keys 67, 71, 74 become 62, 67, 71.
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  // Folds the root into keys 36 to 47, whatever the tonic: 67 becomes 43.
  int bass_root(int root) const {
    int k = pitch(root);
    while (k < 36) k += 12;
    while (k >= 48) k -= 12;
    return k;
  }

  // Moves only beats that lie on a half; whole beats and the other sixteenths stay. At a swing of
  // 1/3, beat 2.5 becomes 2.667. The small margins absorb rounding in the sums that made the beat.
  double swung(double beat) const {
    const double whole = std::floor(beat + 1e-9);
    return std::fabs(beat - whole - 0.5) < 1e-6 ? whole + 0.5 + s_.swing / 2.0 : beat;
  }

  // Start and end are swung separately, so that neighbouring eighths still meet: at a swing of
  // 1/3, the two in a beat last 0.667 and 0.333.
  void add(int channel, double beat, double length, int key, int velocity) {
    const double start = swung(beat);
    const double end = swung(beat + length);
    // A short note on a swung half can end before it starts: from 0.5 for 0.1 beats runs from
    // 0.667 to 0.6. The minimum keeps its length positive.
    score_.notes.push_back({start, std::max(0.05, end - start), key, velocity, channel});
  }

  // The chord tone nearest to `target`; a tie goes the way the tune moves.
  int nearest_chord_step(int target, const std::vector<int>& chord, int direction = 1) const {
    // The distance starts above any real one, so the first candidate always replaces the target.
    // For target 1 between chord steps 0 and 2, direction 1 gives 2 and direction -1 keeps 0.
    int best = target, distance = 1000;
    for (int step : chord)
      for (int octave = -2; octave <= 3; ++octave) {
        const int candidate = step + 7 * octave;
        const int d = std::abs(candidate - target);
        if (d < distance || (d == distance && (candidate - best) * direction > 0)) {
          distance = d;
          best = candidate;
        }
      }
    return best;
  }

  // The next chord tone above (direction 1) or below (-1) `from`.
  int next_chord_step(int from, const std::vector<int>& chord, int direction) const {
    // Starts a full octave away and takes any nearer chord tone strictly on the wanted side, so
    // the result is never `from` itself. From 2 in the chord 0, 2, 4 going up, 9 gives way to 4.
    int best = from + 7 * direction;
    for (int step : chord)
      for (int octave = -2; octave <= 3; ++octave) {
        const int candidate = step + 7 * octave;
        if ((candidate - from) * direction > 0 && std::abs(candidate - from) < std::abs(best - from)) best = candidate;
      }
    return best;
  }

  // A section's tune: a two-bar motif, stated, answered over the next
  // chords, stated again, then a fresh bar and a cadence on the chord root.
  void write_melody(int first_bar, const std::vector<int>& chords, bool bridge, bool last_section) {
    // A generator of its own, seeded alike for each section of the same kind, so that the verse
    // returns with the same tune. Rests, timing and loudness come from rng_ and differ between
    // repeats.
    Random motif_rng(s_.seed * 7919 + (bridge ? 2 : 1));
    const auto pool = rhythms(s_.meter, s_.busyness);
    // The two picks stand in braces, which fixes their order from left to right.
    const BarRhythm motif[2] = {pool[motif_rng.next() % pool.size()], pool[motif_rng.next() % pool.size()]};
    std::vector<int> contour;
    for (int i = 0; i < 16; ++i) {
      static const int moves[] = {-2, -1, -1, 1, 1, 2, -3, 3, 2, -2, 1, -1, -4, 4};
      contour.push_back(moves[motif_rng.next() % std::size(moves)]);
    }
    const BarRhythm fresh = pool[motif_rng.next() % pool.size()];
    const BarRhythm half_cadence = s_.meter == 3 ? BarRhythm{{0, 2}, {2, 1}} : BarRhythm{{0, 1}, {1, 1}, {2, 2}};
    // Both cadences end half a beat before the bar does, which leaves a breath before the next
    // section.
    const BarRhythm cadence = s_.meter == 3 ? BarRhythm{{0, 2.5}} : BarRhythm{{0, 1}, {1, 2.5}};

    const int length = int(chords.size());
    int current = bridge ? 5 : 3, previous = current;
    const int low = -2, high = 10;
    for (int b = 0; b < length; ++b) {
      // In eight bars, counted from 0: the motif in bars 0 to 2, the half cadence in 3, the motif
      // again in 4 and 5, the fresh bar in 6 and the cadence in 7. Shorter sections alternate the
      // motif's two bars up to the cadence.
      const BarRhythm* rhythm = &motif[b % 2];
      if (b == length - 1)
        rhythm = &cadence;
      else if (length >= 8 && b == 3)
        rhythm = &half_cadence;
      else if (length >= 8 && b == length - 2)
        rhythm = &fresh;
      const auto chord = chord_steps(chords[std::size_t(b)]);
      const int lift = (length >= 8 && b >= 4 && b < 6) ? 1 : 0;  // the restatement sits a little higher
      for (std::size_t n = 0; n < rhythm->size(); ++n) {
        const Cell& cell = (*rhythm)[n];
        // In four beats, beats 0 and 2 are strong; in three, only beat 0.
        const bool strong = std::fmod(cell.at, s_.meter == 3 ? 3.0 : 2.0) < 1e-6;
        // Each bar of the motif has its own eight moves; the rhythms hold at most six notes, so
        // the two bars do not share any.
        int move = contour[(std::size_t(b % 2) * 8 + n) % contour.size()];
        if (current > 7 && move > 0 && motif_rng.chance(0.5)) move = -move;  // drift back to the middle
        if (current < 1 && move < 0 && motif_rng.chance(0.5)) move = -move;
        const int direction = move >= 0 ? 1 : -1;
        int target = current + move + (n == 0 ? lift : 0);
        // A step past the range is mirrored back into it: 12 becomes 8. The snap to a chord tone
        // below can still go slightly over: -2 in the chord 0, 2, 4 becomes -3.
        if (target > high) target = high - (target - high);
        if (target < low) target = low + (low - target);
        const bool final_note = b == length - 1 && n + 1 == rhythm->size();
        if (final_note) {
          // The last note ignores the contour and goes to the nearest octave of the chord's root,
          // or of the tonic when the piece ends here. From step 5, a root of 4 gives 4, and the
          // tonic gives 7.
          target = nearest_chord_step(current, {last_section ? 0 : chords[std::size_t(b)]});
        } else if (strong) {
          target = nearest_chord_step(target, chord, direction);
          if (target == current) target = next_chord_step(current, chord, direction);
        }
        // Keeps a step from coming three times in a row: it is pushed down when above 4, otherwise
        // up.
        if (!final_note && target == current && current == previous) target += current > 4 ? -1 : 1;
        previous = current;
        current = target;
        // The tune has already moved on, so a rest silences a note without changing those after
        // it. The first note of a bar and the whole cadence bar always sound.
        const bool rest = !final_note && n > 0 && b != length - 1 && rng_.chance(0.12);
        if (rest) continue;
        const int velocity = (strong ? 80 : 68) + rng_.range(-5, 5);
        add(lead_channel, (first_bar + b) * s_.meter + cell.at + rng_.between(-0.01, 0.01), cell.length * 0.92,
            pitch(target), velocity);
      }
    }
  }

  void write_harmony(int bar, int root) {
    const double start = bar * s_.meter;
    const int m = s_.meter;
    if (s_.pad.program >= 0)
      for (int k : voicing(root, 60)) add(pad_channel, start, m - 0.05, k, 48);
    switch (s_.comping) {
      case Comping::sustained:
        for (int k : voicing(root, 55)) add(harmony_channel, start, m - 0.05, k, 56 + rng_.range(-3, 3));
        break;
      case Comping::arpeggio: {
        auto v = voicing(root, 50);
        // One bar of eighths, up and back down; a bar of three beats uses the first six. v.back()
        // is the top of the voicing: the third key in a triad, the fourth with sevenths.
        const std::vector<int> keys = {v[0], v[1], v[2], v[0] + 12, v[1] + 12, v[2], v[1], v.back() + 12 - 12};
        for (int i = 0; i < m * 2; ++i)
          add(harmony_channel, start + 0.5 * i, 0.48, keys[std::size_t(i) % keys.size()], (i % 2 ? 50 : 60) + rng_.range(-4, 4));
        break;
      }
      case Comping::strum: {
        auto v = voicing(root, 52);
        std::vector<int> strings = {bass_root(root) + 12};
        strings.insert(strings.end(), v.begin(), v.end());
        strings.push_back(v[0] + 12);
        static const double strokes[] = {0, 1, 1.5, 2.5, 3};
        static const int down[] = {1, 1, 0, 0, 1};
        for (int i = 0; i < 5; ++i) {
          // Twelve milliseconds between strings, turned into beats so that the strum sounds
          // equally quick at any tempo: 0.02 beats at 100 bpm.
          const double spread = 0.012 / (60.0 / s_.bpm);
          for (std::size_t k = 0; k < strings.size(); ++k) {
            // An upstroke runs through the strings from the other end.
            const std::size_t string = down[i] ? k : strings.size() - 1 - k;
            // Each stroke rings until just before the next; the last one until just before beat 4,
            // the end of a four-beat bar.
            const double next = i + 1 < 5 ? strokes[i + 1] : 4.0;
            add(harmony_channel, start + strokes[i] + spread * double(k), next - strokes[i] - 0.05, strings[string],
                (down[i] ? 62 : 48) + rng_.range(-4, 4));
          }
        }
        break;
      }
      case Comping::offbeat:
        // These chords fall on the halves, so add delays them when the style swings.
        for (int beat = 0; beat < m; ++beat)
          for (int k : voicing(root, 58)) add(harmony_channel, start + beat + 0.5, 0.3, k, 58 + rng_.range(-4, 4));
        break;
      case Comping::waltz:
        // Starts at beat 1, leaving the downbeat to the bass.
        for (int beat = 1; beat < m; ++beat)
          for (int k : voicing(root, 55)) add(harmony_channel, start + beat, 0.8, k, 52 + rng_.range(-4, 4));
        break;
      case Comping::jazz: {
        static const std::vector<std::vector<Cell>> patterns = {
            {{0, 1.5}, {1.5, 0.5}}, {{0.5, 1}, {2.5, 1}}, {{0, 1}, {2, 0.5}, {3.5, 0.5}}, {{1.5, 1}, {3, 0.8}}};
        auto v = voicing(root, 54);
        std::vector<int> shell = {v[1], v.back()};  // the third and the seventh carry the colour
        shell.push_back(v[0] + 12);
        // One draw picks the pattern for the whole bar, and all the keys of the chord share it.
        for (const Cell& c : patterns[rng_.next() % patterns.size()])
          for (int k : shell) add(harmony_channel, start + c.at, c.length, k, 54 + rng_.range(-5, 5));
        break;
      }
      case Comping::rolls: {
        auto v = voicing(root, 60);
        const int keys[] = {v[0], v[1], v[2], v[0] + 12};
        static const int roll[] = {0, 1, 3, 0, 2, 3, 1, 3};
        // The figure is eight eighths long; in three beats it starts afresh after six.
        for (int i = 0; i < m * 2; ++i)
          add(harmony_channel, start + 0.5 * i, 0.45, keys[roll[i % 8]], (i % 2 ? 48 : 58) + rng_.range(-4, 4));
        break;
      }
    }
  }

  void write_bass(int bar, int root, int next_root) {
    const double start = bar * s_.meter;
    const int r = bass_root(root);
    // The distance from the root, folded into 0 to 11, puts the note less than an octave above r.
    // With tonic 60 in major and root 4, r is 43, the third 47 and the fifth 50.
    auto above_root = [&](int step) { return r + ((pitch(root + step) - pitch(root)) % 12 + 12) % 12; };
    const int third = above_root(2), fifth = above_root(4);
    auto vel = [&] { return 80 + rng_.range(-5, 5); };
    switch (s_.bass_line) {
      case BassLine::roots:
        add(bass_channel, start, s_.meter / 2.0 - 0.1, r, vel());
        add(bass_channel, start + s_.meter / 2.0, s_.meter / 2.0 - 0.1, r, vel() - 8);
        break;
      case BassLine::root_fifth:
        add(bass_channel, start, 0.9, r, vel());
        // Takes the fifth below the root unless that falls under key 33: 50 becomes 38, but 43
        // stays, since 31 is too low.
        add(bass_channel, start + 2, 0.9, fifth - 12 >= 33 ? fifth - 12 : fifth, vel() - 6);
        if (s_.meter == 4) add(bass_channel, start + 3, 0.45, r, vel() - 12);
        break;
      case BassLine::walking: {
        const int target = bass_root(next_root);
        // The fourth beat lies a semitone above or below the next bar's root, to lead into it. A
        // bar of three beats stops at the fifth, though the draw is still made.
        const int approach = target + (rng_.chance(0.5) ? 1 : -1);
        const int line[] = {r, third, fifth, approach};
        for (int beat = 0; beat < s_.meter; ++beat) add(bass_channel, start + beat, 0.9, line[beat], vel() - (beat % 2) * 6);
        break;
      }
      case BassLine::syncopated:
        add(bass_channel, start, 1.4, r, vel());
        add(bass_channel, start + 1.5, 0.9, r, vel() - 10);
        add(bass_channel, start + 2.5, 0.4, fifth, vel() - 8);
        add(bass_channel, start + 3, 0.9, r + 12, vel() - 12);
        break;
      case BassLine::waltz:
        // Even bars take the root and odd ones the fifth, counted from the start of the piece and
        // not of the section.
        add(bass_channel, start, 0.95, bar % 2 ? fifth - 12 >= 33 ? fifth - 12 : fifth : r, vel());
        break;
      case BassLine::one_drop:
        add(bass_channel, start, 1.4, r, vel());
        add(bass_channel, start + 1.5, 0.4, third, vel() - 10);
        add(bass_channel, start + 2, 1.4, r, vel() - 4);
        add(bass_channel, start + 3.5, 0.4, fifth, vel() - 10);
        break;
    }
  }

  void write_drums(int bar, bool last_of_section) {
    const GrooveLines lines = groove_lines(s_.groove);
    auto play = [&](const std::vector<DrumLine>& set) {
      for (const DrumLine& line : set) {
        const std::string steps = line.steps;
        for (std::size_t i = 0; i < steps.size() && i < std::size_t(4 * s_.meter); ++i) {
          const int velocity = steps[i] == 'x' ? 90 : steps[i] == 'o' ? 66 : steps[i] == '.' ? 40 : 0;
          // Silent steps make no draw. Steps 2, 6, 10 and 14 lie on the halves of beats, so add
          // swings these and leaves the other sixteenths straight.
          if (velocity) add(drum_channel, bar * s_.meter + 0.25 * double(i), 0.24, line.key, velocity + rng_.range(-4, 4));
        }
      }
    };
    play(lines.bar);
    if (last_of_section) play(lines.fill);
  }

  // A reference, so the style must outlive the Composer; compose keeps one only for the length of
  // a call.
  const Style& s_;
  Random rng_;
  const int* steps_;
  Score score_;
};

}  // namespace

// The verse is needed even when the form has no A, and the bridge only when it has a B; any other
// letter plays the verse. Both must hold a chord, because next_section_chord takes the first one.
// An empty form passes and gives a score of no notes and length 0.
Score compose(const Style& style) {
  if (style.verse.empty() || (style.form.find('B') != std::string::npos && style.bridge.empty()))
    throw std::invalid_argument("a style needs its chords: " + style.entry);
  return Composer(style).write();
}

}  // namespace zw::sound
