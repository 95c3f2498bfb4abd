// SPDX-License-Identifier: MIT
#include "shell/farewell.h"

#include "build_settings.h"
#include "input/transitions.h"
#include "output/speech.h"
#include "text/translation.h"

namespace zw {

void farewell(Session& session) {
  session.platform().audio.pause_effects();
  show_menu_window(session);
  session.platform().clipboard.copy(build::web_address);
  session.platform().audio.stop_music();
  speak_lines(session,
              Lines{_("Thank you for playing!"),
                    tr("The address to our website has been copied to your clipboard, feel free to visit us at: "
                       "{address}",
                       arg("address", build::web_address)),
                    _("See you next time.")});
  session.platform().clock.sleep_ms(1250);
  throw ProgramEnds{0};
}

}  // namespace zw
