// SPDX-License-Identifier: MIT
#pragma once
// Mixes a piece part by part: each channel is rendered alone, brought to its
// place relative to the melody, and the parts are summed. The synthesiser
// and its reverb add up linearly, so the sum is the piece itself with the
// balance set by ear-like rules instead of by the soundfont's own levels.
#include <map>

#include "sfx/fluid_render.h"
#include "sfx/score.h"

namespace zw::sound {

// Loudness of each channel relative to the melody channel (dB, usually <= 0).
using Balance = std::map<int, double>;

Audio render_balanced(FluidRenderer& synth, const Score& score, double tail_seconds, const Balance& balance);

}  // namespace zw::sound
