#include "shell/help_page.h"

#include "input/transitions.h"
#include "output/speech.h"
#include "platform/current.h"
#include "state/files.h"

namespace zw {

void show_help(int from_main_menu) {
  show_menu_window();
  speak_lines(std::string("displaying help in your web browser."));
  // Whether a browser opened is not looked at: the player may have it elsewhere.
  io().browser.open_file(data_file_path(help_file));
  speak_lines(std::string("Press ENTER, RETURN or SPACE to continue."));
  for (;;) {
    Event e = io().input.wait_event();
    if (e.is_key_down() && (e.key == key::enter || e.key == key::space || e.key == key::kp_enter)) break;
  }
  if (from_main_menu) throw GoToMainMenu{};
}

}  // namespace zw
