// SPDX-License-Identifier: MIT
#pragma once
// Keyboard and window events from SDL, with each key-down paired with the
// character it typed.
#include <functional>

#include "platform/platform.h"

namespace zw::real {

// The game's code for an SDL key (an SDL_Keycode).
int key_code(int sdl_key);

class SdlInput final : public Input {
 public:
  Event wait_event() override;
  std::vector<Event> poll_events() override;
  void discard_events() override;

  // Runs whenever the game looks at its keyboard, and every 50 ms while it
  // waits for a key: the braille display's keys are read there.
  void set_poll_hook(std::function<void()> hook) { hook_ = std::move(hook); }

 private:
  void run_hook() {
    if (hook_) hook_();
  }

  std::function<void()> hook_;
};

}  // namespace zw::real
