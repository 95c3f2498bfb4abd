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
  bool saved = good_file(save_file);
  repeat_line() = "Please choose an option.";
  if (saved) {
    static const std::vector<StartChoice> choices = {StartChoice::new_game, StartChoice::continue_game,
                                                     StartChoice::help,     StartChoice::credits,
                                                     StartChoice::options,  StartChoice::quit};
    int n = scroll_menu({"Start a new game", "continue a game", "help", "View credits", "Options", "Quit"}, false,
                        Message(repeat_line()));
    return choices[n - 1];
  }
  static const std::vector<StartChoice> choices = {StartChoice::new_game, StartChoice::help, StartChoice::credits,
                                                   StartChoice::options, StartChoice::quit};
  int n = scroll_menu({"Start game", "help", "View credits", "Options", "Quit"}, false, Message(repeat_line()));
  return choices[n - 1];
}
}  // namespace

void start_menu(Game& game) {
  for (;;) {
    background_music(sounds().menu_music, -1);
    switch (ask_start_menu()) {
      case StartChoice::new_game:
        game.stand.name = get_name();
        begin(game.stand);
        return;
      case StartChoice::continue_game:
        if (restore_game(game)) return;
        // A damaged save file is logged; the player hears why and chooses again.
        error();
        story_loop(std::string("Your saved game could not be read, so it cannot be continued."));
        break;
      case StartChoice::help:
        get_help(0);
        break;
      case StartChoice::credits:
        Credits();
        break;
      case StartChoice::options:
        options(game.stand, false);
        break;
      case StartChoice::quit:
        game_exit();
    }
  }
}

void main_loop(Game& game) {
  for (;;) {
    try {
      try {
        set_screen();
        prime_menu(game);
      } catch (const GameDecided& decided) {
        finish_decided_game(game, decided.outcome);
      }
    } catch (const GoToMainMenu&) {
      // the activity was left for good; the main menu starts over
    } catch (const QuitRequested&) {
      game_exit();
    }
  }
}

void prime_menu(Game& game) {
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
      story_loop(std::string("You activate your tablet computer."));
      tablet_menu(game);
      break;
    case Choice::inventory:
      check_inventory(game.stand);
      break;
    case Choice::advertising:
      adverts(game);
      break;
    case Choice::sell:
      sell_lemonade(game);
      break;
    case Choice::end_day:
      end_day(game);
    case Choice::options:
      options(game.stand, true);
      break;
    case Choice::help:
      get_help(1);
      break;
    case Choice::quit:
      game_exit();
  }
}

}  // namespace zw
