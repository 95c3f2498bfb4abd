// SPDX-License-Identifier: MIT
#include "screens/local_events_screen.h"

#include <string>

#include "input/list_menu.h"
#include "output/speech.h"
#include "text/translation.h"

namespace zw {

void local_events_screen(Session& session, const Tablet& tablet) {
  if (tablet.event_list.empty()) {
    speak_lines(session, _("You do not see any noteworthy events going on today."));
    return;
  }
  for (const LocalEvent& e : tablet.event_list) {
    /* TRANSLATORS: a local event: {place} is where in town, {event} what happens there. */
    speak_lines(session, tr("{place} - {event}", arg("place", translated(e.place)), arg("event", translated(e.text))));
  }
  press_any_key(session);
}

}  // namespace zw
