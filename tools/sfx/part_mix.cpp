// SPDX-License-Identifier: MIT
#include "sfx/part_mix.h"

#include <cmath>

#include "sfx/dsp.h"
#include "sound_check/measures.h"

namespace zw::sound {

Audio render_balanced(FluidRenderer& synth, const Score& score, double tail_seconds, const Balance& balance) {
  Audio mix;
  for (const Channel& channel : score.channels) {
    Score part = score;
    part.notes.clear();
    for (const Note& n : score.notes)
      if (n.channel == channel.channel) part.notes.push_back(n);
    if (part.notes.empty()) continue;
    Audio a = synth.render(part, tail_seconds);
    const auto wanted = balance.find(channel.channel);
    const double offset = wanted == balance.end() ? -6.0 : wanted->second;
    // Every part is set against a fixed reference, so the melody lands at 0
    // and the others at their offsets below it.
    scale(a, std::pow(10.0, (-20.0 + offset - loudness_db(a)) / 20.0));
    mix_into(mix, a, 0);
  }
  return mix;
}

}  // namespace zw::sound
