#include "shell/hub_menus.h"

#include "business/advertising.h"
#include "business/day_cycle.h"
#include "business/inventory.h"
#include "business/new_game.h"
#include "business/selling_day.h"
#include "business/tablet_menu.h"
#include "input/repeat_line.h"
#include "input/list_menu.h"
#include "input/text_box.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "settings/options.h"
#include "shell/credits.h"
#include "shell/decided_game.h"
#include "shell/farewell.h"
#include "shell/help_page.h"
#include "input/transitions.h"
#include "state/files.h"
#include "state/save_files.h"

namespace zw {

namespace {
// The start menu's choices, whichever form of it was shown.
enum class StartChoice { new_game, continue_game, help, credits, options, quit };

StartChoice ask_start_menu() {
  bool saved = file_exists(save_file);
  repeat_line() = "Please choose an option.";
  if (saved) {
    static const std::vector<StartChoice> choices = {StartChoice::new_game, StartChoice::continue_game,
                                                     StartChoice::help,     StartChoice::credits,
                                                     StartChoice::options,  StartChoice::quit};
    int n = list_menu({"Start a new game", "continue a game", "help", "View credits", "Options", "Quit"}, false,
                        Message(repeat_line()));
    return choices[n - 1];
  }
  static const std::vector<StartChoice> choices = {StartChoice::new_game, StartChoice::help, StartChoice::credits,
                                                   StartChoice::options, StartChoice::quit};
  int n = list_menu({"Start game", "help", "View credits", "Options", "Quit"}, false, Message(repeat_line()));
  return choices[n - 1];
}
}  // namespace

void start_menu(Game& game) {
  for (;;) {
    play_music(sounds().menu_music, -1);
    switch (ask_start_menu()) {
      case StartChoice::new_game:
        game.stand.name = ask_name();
        set_up_new_game(game.stand);
        return;
      case StartChoice::continue_game:
        if (restore_game(game)) return;
        // A damaged save file is logged; the player hears why and chooses again.
        play_error_sound();
        speak_lines(std::string("Your saved game could not be read, so it cannot be continued."));
        break;
      case StartChoice::help:
        show_help(0);
        break;
      case StartChoice::credits:
        play_credits();
        break;
      case StartChoice::options:
        options(game.stand, false);
        break;
      case StartChoice::quit:
        farewell();
    }
  }
}

void main_loop(Game& game) {
  for (;;) {
    try {
      try {
        show_menu_window();
        main_menu(game);
      } catch (const GameDecided& decided) {
        finish_decided_game(game, decided.outcome);
      }
    } catch (const GoToMainMenu&) {
      // the activity was left for good; the main menu starts over
    } catch (const QuitRequested&) {
      farewell();
    }
  }
}

void main_menu(Game& game) {
  enum class Choice { tablet, inventory, advertising, sell, end_day, options, help, quit };
  static const std::vector<MenuEntry<Choice>> menu = {
      {"Use your tablet computer", Choice::tablet}, {"check your inventory", Choice::inventory},
      {"Manage Advertisements", Choice::advertising}, {"Sell Lemonade", Choice::sell},
      {"End the day", Choice::end_day},             {"Options", Choice::options},
      {"Help", Choice::help},                       {"Quit the game", Choice::quit},
  };
  repeat_line() = "Select an available option.";
  switch (ask_menu(menu, false, Message(repeat_line()))) {
    case Choice::tablet:
      speak_lines(std::string("You activate your tablet computer."));
      tablet_menu(game);
      break;
    case Choice::inventory:
      inventory_screen(game.stand);
      break;
    case Choice::advertising:
      advertising_screen(game);
      break;
    case Choice::sell:
      selling_day(game);
      break;
    case Choice::end_day:
      end_day(game);
    case Choice::options:
      options(game.stand, true);
      break;
    case Choice::help:
      show_help(1);
      break;
    case Choice::quit:
      farewell();
  }
}

}  // namespace zw
