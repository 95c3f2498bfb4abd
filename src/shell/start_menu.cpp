// SPDX-License-Identifier: MIT
#include "shell/start_menu.h"

#include "screens/new_game.h"
#include "input/list_menu.h"
#include "input/text_box.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "settings/options.h"
#include "shell/credits.h"
#include "shell/farewell.h"
#include "shell/help_page.h"
#include "state/save_files.h"
#include "text/translation.h"

namespace zw {

std::vector<Phrase> start_menu_entries(bool saved_game) {
  if (saved_game)
    /* TRANSLATORS: "continue" and "help" start with a small letter in English on purpose. */
    return {_("Start a new game"), _("continue a game"), _("help"), _("View credits"), _("Options"), _("Quit")};
  return {_("Start game"), _("help"), _("View credits"), _("Options"), _("Quit")};
}

namespace {
// The start menu's choices, whichever form of it was shown.
enum class StartChoice { new_game, continue_game, help, credits, options, quit };

StartChoice ask_start_menu(Session& session) {
  bool saved = saved_game_present(session.folders(), session.error_log());
  if (saved) {
    static const std::vector<StartChoice> choices = {StartChoice::new_game, StartChoice::continue_game,
                                                     StartChoice::help,     StartChoice::credits,
                                                     StartChoice::options,  StartChoice::quit};
    return choices[list_menu(session, start_menu_entries(true), false, _("Please choose an option.")) - 1];
  }
  static const std::vector<StartChoice> choices = {StartChoice::new_game, StartChoice::help, StartChoice::credits,
                                                   StartChoice::options, StartChoice::quit};
  return choices[list_menu(session, start_menu_entries(false), false, _("Please choose an option.")) - 1];
}
}  // namespace

void start_menu(Session& session, Game& game) {
  for (;;) {
    play_music(session, session.sounds().menu_music, -1);
    switch (ask_start_menu(session)) {
      case StartChoice::new_game:
        game.stand.name = ask_name(session);
        set_up_new_game(session, game.stand);
        return;
      case StartChoice::continue_game:
        if (restore_game(session.folders(), session.error_log(), game)) return;
        // A damaged save file is logged; the player hears why and chooses again.
        play_error_sound(session);
        speak_lines(session, _("Your saved game could not be read, so it cannot be continued."));
        break;
      case StartChoice::help:
        show_help(session, OpenedFrom::start_menu);
        break;
      case StartChoice::credits:
        play_credits(session);
        break;
      case StartChoice::options:
        options(session, game.stand, OpenedFrom::start_menu);
        break;
      case StartChoice::quit:
        farewell(session);
    }
  }
}

}  // namespace zw
