// SPDX-License-Identifier: MIT
#include "screens/local_events_screen.h"

#include <string>

#include "input/list_menu.h"
#include "output/speech.h"

namespace zw {

namespace {
void speak(const std::string& line) { speak_lines(line); }
}  // namespace

void local_events_screen(const Tablet& tablet) {
  if (tablet.event_list.empty()) {
    speak("You do not see any noteworthy events going on today.");
    return;
  }
  for (const LocalEvent& e : tablet.event_list) speak(e.place + " - " + e.text);
  press_any_key();
}

}  // namespace zw
