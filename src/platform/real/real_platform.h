// SPDX-License-Identifier: MIT
#pragma once
// The real platform: SDL window and keys, SDL_mixer audio, espeak-ng voice,
// speech-dispatcher and the braille display (BrlAPI), xclip clipboard, the
// desktop browser and libzip.
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace zw {

class RealPlatform {
 public:
  // Opens the audio mixer (falling back to the dummy driver when there is no
  // sound device) and SDL. The window appears on the first set_size.
  // The window shows `window_icon` (a PNG file) when one is named. Throws
  // PlatformError when SDL cannot start. A screen reader's or braille
  // server's trouble, a missing clipboard helper or icon goes to log_trouble,
  // never ends the game.
  static std::unique_ptr<RealPlatform> open(std::function<void(const std::string&)> log_trouble,
                                            const std::string& window_icon = "");
  virtual ~RealPlatform() = default;
  virtual Platform& platform() = 0;
};

}  // namespace zw
