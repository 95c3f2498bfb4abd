// SPDX-License-Identifier: MIT
#pragma once
// Octave-band levels, 250 Hz to 8 kHz: where in the spectrum a sound's
// energy lies, so a cue can be kept out of the bands the voice needs.
#include <array>
#include <cstddef>
#include <vector>

#include "sound_check/audio.h"

namespace zw::sound {

inline constexpr std::array<double, 6> octave_centres = {250, 500, 1000, 2000, 4000, 8000};

// The sound through an octave band-pass around `centre` hertz (two
// second-order sections, 0 dB at the centre, -3 dB near the band edges).
Audio octave_band(const Audio& a, double centre);

// Mean power of both channels over frames [from, to), in dBFS (a full-scale
// sine reads -3).
double power_db(const Audio& a, std::size_t from, std::size_t to);

// The power of each 50 ms block, in dBFS, in time order.
std::vector<double> block_powers_db(const Audio& a);

}  // namespace zw::sound
