// SPDX-License-Identifier: MIT
#pragma once
// Ogg Vorbis encoding with libvorbisenc.
#include <string>

#include "sound_check/audio.h"

namespace zw::sound {

// Variable bit rate at the given quality (-0.1 .. 1). The stream's serial
// number is the caller's, so the same sound always gives the same bytes.
std::string encode_vorbis(const Audio& audio, float quality, int serial);

}  // namespace zw::sound
