// SPDX-License-Identifier: MIT
#pragma once
// Decodes an Ogg Vorbis file held in memory.
#include <optional>
#include <string>

#include "sound_check/audio.h"

namespace zw::sound {

struct Decoded {
  Audio audio;
  int rate = 0;
  int channels = 0;
};

// No value when the bytes are not a decodable Ogg Vorbis stream.
std::optional<Decoded> decode_ogg(const std::string& bytes);

}  // namespace zw::sound
