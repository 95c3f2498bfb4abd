// SPDX-License-Identifier: MIT
#pragma once
// The player's braille display, reached through BrlAPI, the interface of the
// brltty daemon that drives braille displays.
#include <functional>
#include <memory>
#include <string>

namespace zw::real {

class BrailleDisplay {
 public:
  virtual ~BrailleDisplay() = default;
  // Puts the line on the display in place of the one before; it stays there
  // until the next. Returns at once, whatever the server does.
  virtual void show(const std::string& utf8) = 0;
  // Takes the display's panning keys, notices a server that went away and
  // tries again when it is time. Cheap and never blocks: called whenever the
  // game looks at its keyboard.
  virtual void poll() = 0;
  // Gives the display back to the server (and so to the user's own screen
  // reading) until the next line is shown.
  virtual void hand_back() = 0;
};

struct BrailleHooks {
  // The X11 id of the game's window, or 0 while there is none: the display is
  // held for that window, the way graphical BrlAPI clients hold it.
  std::function<unsigned long()> window_id;
  // Writes one line to the error log.
  std::function<void(const std::string&)> log_line;
};

// Connects to the usual local server or the one BRLAPI_HOST names.
std::unique_ptr<BrailleDisplay> make_brlapi_display(BrailleHooks hooks);

}  // namespace zw::real
