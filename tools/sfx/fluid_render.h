// SPDX-License-Identifier: MIT
#pragma once
// Renders a score offline with FluidSynth and a General MIDI soundfont. No
// audio device is opened; the synthesiser runs in one thread with fixed
// settings, so the same score always gives the same samples.
#include <string>

#include "sfx/score.h"
#include "sound_check/audio.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace zw::sound {

class FluidRenderer {
 public:
  explicit FluidRenderer(const std::string& soundfont);
  ~FluidRenderer();
  FluidRenderer(const FluidRenderer&) = delete;
  FluidRenderer& operator=(const FluidRenderer&) = delete;

  // The score's notes, then `tail_seconds` more for the notes and reverb to
  // ring out. Every render starts from a freshly made synthesiser.
  Audio render(const Score& score, double tail_seconds);

 private:
  std::string soundfont_;
  _fluid_hashtable_t* settings_;
  _fluid_synth_t* keeper_;  // holds the soundfont's samples in FluidSynth's cache between renders
};

}  // namespace zw::sound
