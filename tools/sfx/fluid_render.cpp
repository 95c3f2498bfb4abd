// SPDX-License-Identifier: MIT
#include "sfx/fluid_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace zw::sound {

namespace {

// Turns a score into stereo samples by splitting each note into an on and an off event, sorting
// them by frame, and writing audio up to each event before sending it. The constructor prepares
// one settings object, which keeper_ and the short-lived synthesiser of each render are both made
// from. The note index carried by an event lets render recognise a release that no longer applies.
struct Event {
  std::size_t frame;
  int order;  // note-offs before note-ons at the same frame
  int channel, key, velocity;
  std::size_t note;  // which note it belongs to
};

}  // namespace

FluidRenderer::FluidRenderer(const std::string& soundfont) : soundfont_(soundfont) {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  settings_ = new_fluid_settings();
  // The settings are filled in before any synthesiser is made from them; this rate must match the
  // one used to turn beats into frames.
  fluid_settings_setnum(settings_, "synth.sample-rate", sample_rate);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  fluid_settings_setint(settings_, "synth.polyphony", 256);
  fluid_settings_setnum(settings_, "synth.gain", 0.3);
  fluid_settings_setint(settings_, "synth.reverb.active", 1);
  fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.55);
  fluid_settings_setnum(settings_, "synth.reverb.damp", 0.5);
  fluid_settings_setnum(settings_, "synth.reverb.width", 0.9);
  fluid_settings_setnum(settings_, "synth.reverb.level", 0.7);
  fluid_settings_setint(settings_, "synth.chorus.active", 1);
  keeper_ = new_fluid_synth(settings_);
  if (!keeper_ || fluid_synth_sfload(keeper_, soundfont_.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot load the soundfont " + soundfont_);
}

FluidRenderer::~FluidRenderer() {
  // The synthesiser goes first because it still refers to the settings.
  delete_fluid_synth(keeper_);
  delete_fluid_settings(settings_);
}

Audio FluidRenderer::render(const Score& score, double tail_seconds) {
  fluid_synth_t* synth = new_fluid_synth(settings_);
  if (!synth || fluid_synth_sfload(synth, soundfont_.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error("cannot load the soundfont " + soundfont_);
  for (const Channel& c : score.channels) {
    // Bank 128 holds the percussion kits and must be selected before the program change, which
    // picks from the current bank.
    if (c.channel == drum_channel) fluid_synth_bank_select(synth, c.channel, 128);
    fluid_synth_program_change(synth, c.channel, c.program);
    fluid_synth_cc(synth, c.channel, 7, c.volume);
    fluid_synth_cc(synth, c.channel, 10, c.pan);
    fluid_synth_cc(synth, c.channel, 91, c.reverb);
    fluid_synth_cc(synth, c.channel, 93, c.chorus);
  }

  const double frames_per_beat = score.seconds_per_beat() * sample_rate;
  auto frame_of = [&](double beat) { return std::size_t(std::llround(std::max(0.0, beat) * frames_per_beat)); };
  std::vector<Event> events;
  for (std::size_t i = 0; i < score.notes.size(); ++i) {
    const Note& n = score.notes[i];
    const std::size_t on = frame_of(n.beat);
    // The end is rounded from its own beat, so rounding errors do not add up. At least one frame
    // separates it from the start; otherwise the release would sort before its own note-on and the
    // note would hang.
    const std::size_t off = std::max(on + 1, frame_of(n.beat + n.length));
    // Velocity is kept above 0 because a note-on with velocity 0 means a release in MIDI.
    events.push_back({on, 1, n.channel, n.key, std::clamp(n.velocity, 1, 127), i});
    events.push_back({off, 0, n.channel, n.key, 0, i});
  }
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
  });

  const std::size_t total = frame_of(score.beats) + std::size_t(tail_seconds * sample_rate);
  Audio out(total);
  std::size_t at = 0;
  auto render_to = [&](std::size_t frame) {
    // Events past the end add no audio, so the writes stay inside the buffers.
    frame = std::min(frame, total);
    while (at < frame) {
      const int chunk = int(std::min<std::size_t>(frame - at, 4096));
      fluid_synth_write_float(synth, chunk, out.left.data() + at, 0, 1, out.right.data() + at, 0, 1);
      at += std::size_t(chunk);
    }
  };
  // A key struck again while it still sounds takes over that key: the
  // earlier note's release must not cut the later one short.
  std::vector<std::size_t> sounding(16 * 128, SIZE_MAX);
  for (const Event& e : events) {
    render_to(e.frame);
    // Needs channels 0 to 15 and keys 0 to 127; channel 2, key 60 is slot 316.
    std::size_t& owner = sounding[std::size_t(e.channel * 128 + e.key)];
    if (e.order == 1) {
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
      // If note 5 is sounding and note 8 strikes the same key, the owner becomes 8: the release of
      // 5 is then skipped and that of 8 ends the sound.
      owner = e.note;
    } else if (owner == e.note) {
      fluid_synth_noteoff(synth, e.channel, e.key);
      owner = SIZE_MAX;
    }
  }
  render_to(total);
  delete_fluid_synth(synth);
  return out;
}

}  // namespace zw::sound
