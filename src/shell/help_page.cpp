// SPDX-License-Identifier: MIT
#include "shell/help_page.h"

#include <cstdint>
#include <optional>
#include <string>

#include "files/read_file.h"
#include "input/transitions.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "state/files.h"
#include "state/game_folders.h"
#include "text/translation.h"

namespace zw {

namespace {
// The pages are tens of kilobytes.
constexpr std::uint64_t largest_help_page = std::uint64_t{16} << 20;
}  // namespace

void show_help(Session& session, OpenedFrom from) {
  show_menu_window(session);
  const std::string page = translated_help_page(data_file_path(session.folders(), help_file)).string();
  // The browser reads the page, but it is looked at as every file the game
  // reads: a pipe in its place would hold the browser, a device flood it.
  std::optional<std::string> fault;
  if (const ReadFile file(page, largest_help_page, Links::followed); !file.is_open())
    fault = file.missing() ? "the help page " + page + " is missing"
                           : "the help page " + page + " is not shown: " + file.why();
  if (fault) {
    // A browser handed a missing file shows only its own error page.
    session.error_log().append(*fault);
    play_error_sound(session);
    speak_lines(session, _("The help page is missing, so it cannot be shown."));
  } else {
    /* TRANSLATORS: "displaying" starts with a small letter in English on purpose. */
    speak_lines(session, _("displaying help in your web browser."));
    // Whether a browser opened is not looked at: the player may have it elsewhere.
    session.platform().browser.open_file(page);
    speak_lines(session, _("Press ENTER, RETURN or SPACE to continue."));
    for (;;) {
      Event e = session.platform().input.wait_event();
      if (e.is_key_down() && (e.key == key::enter || e.key == key::space || e.key == key::kp_enter)) break;
    }
  }
  if (from == OpenedFrom::main_menu) throw GoToMainMenu{};
}

}  // namespace zw
