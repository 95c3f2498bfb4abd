// SPDX-License-Identifier: MIT
#include "ear/key_presser.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

#include "ear/recording.h"

namespace zw::bench {

KeyPresser::KeyPresser() : display_(XOpenDisplay(nullptr)) {
  if (!display_) throw std::runtime_error("no X display to press keys on");
}

KeyPresser::~KeyPresser() { XCloseDisplay(display_); }

std::int64_t KeyPresser::press(const std::string& key_name) {
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(key_name.c_str()));
  if (code == 0) throw std::runtime_error("no key called " + key_name);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  // Stamped before it leaves: the X server's own delay counts as the game's.
  const std::int64_t sent = steady_now_ns();
  XFlush(display_);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XSync(display_, False);
  return sent;
}

}  // namespace zw::bench
