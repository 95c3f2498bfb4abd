#pragma once
// Keyboard and window events from SDL, with each key-down paired with the
// character it typed.
#include "platform/platform.h"

namespace zw::real {

// The game's code for an SDL key (an SDL_Keycode).
int key_code(int sdl_key);

class SdlInput final : public Input {
 public:
  Event wait_event() override;
  std::vector<Event> poll_events() override;
  void discard_events() override;
};

}  // namespace zw::real
