// SPDX-License-Identifier: MIT
// The tablet computer's menu: greeting, forecast and the switch-off; the
// shop, the bank, the local events and saving have files of their own.
#include "screens/tablet_menu.h"

#include <string>

#include "screens/bank_screen.h"
#include "screens/local_events_screen.h"
#include "screens/save_progress.h"
#include "screens/shop.h"
#include "input/list_menu.h"
#include "input/repeat_line.h"
#include "input/transitions.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "state/save_files.h"

namespace zw {

namespace {
void speak(const std::string& line) { speak_lines(line); }

enum class Choice { weather, shopping, banking, local_events, save, shut_down };

const std::vector<MenuEntry<Choice>> MENU = {
    {"Weather", Choice::weather},           {"Shopping", Choice::shopping},
    {"Banking", Choice::banking},           {"Local Events", Choice::local_events},
    {"Save your progress", Choice::save},   {"Shutdown the tablet", Choice::shut_down},
};

// The greeting is spoken anew every time the menu comes back.
Choice ask_tablet_menu(const Tablet& tablet, const Stand& stand) {
  speak("Hello " + stand.name + "!");
  speak("Today is " + tablet.day_list.front() + ".");
  speak("This is the " + ordinal(stand.day) + " day since you began your business.");
  repeat_line() = "Main Menu";
  return ask_menu(MENU, true, Message(repeat_line()));
}
}  // namespace

void tablet_menu(Game& game) {
  for (;;) {
    try {
      switch (ask_tablet_menu(game.tablet, game.stand)) {
        case Choice::weather:
          speak("You tap the icon of a happy yellow sunshine on your tablet.");
          speak(std::string("Today's weather will be ") + weather_word(game.tablet.daily_weather) + ".");
          press_any_key();
          break;
        case Choice::shopping:
          shop(game);
          break;
        case Choice::banking:
          speak("You tap an icon of a green dollar sign on your tablet.");
          bank_screen(game.stand);
          break;
        case Choice::local_events:
          speak("You tap an icon of a calendar on your tablet.");
          local_events_screen(game.tablet);
          break;
        case Choice::save:
          save_progress(game);
          break;
        case Choice::shut_down:
          speak("You press and hold the power button on your tablet. The device shuts off.");
          throw GoToMainMenu{};
      }
    } catch (const ShowTabletMenu&) {
      // a screen of the shop is done; the tablet menu comes back
    }
  }
}

}  // namespace zw
