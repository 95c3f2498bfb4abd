#include "shell/stand_in.h"

#include "output/speech.h"
#include "shell/navigation.h"

namespace zw {

void activity_not_ready(const std::string& activity) {
  story_loop(activity + " is not ready yet in this version of the game.");
  throw GoToMainMenu{};
}

void options(bool from_main_menu) {
  story_loop(std::string("The options are not ready yet in this version of the game."));
  if (from_main_menu) throw GoToMainMenu{};
}

}  // namespace zw
