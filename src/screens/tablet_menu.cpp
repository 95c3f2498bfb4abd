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
#include "text/translation.h"

namespace zw {

namespace {
void speak(const std::string& line) { speak_lines(line); }

enum class Choice { weather, shopping, banking, local_events, save, shut_down };

const std::vector<MenuEntry<Choice>> MENU = {
    {N_("Weather"), Choice::weather},           {N_("Shopping"), Choice::shopping},
    {N_("Banking"), Choice::banking},           {N_("Local Events"), Choice::local_events},
    {N_("Save your progress"), Choice::save},   {N_("Shutdown the tablet"), Choice::shut_down},
};

// The greeting is spoken anew every time the menu comes back.
Choice ask_tablet_menu(const Tablet& tablet, const Stand& stand) {
  /* TRANSLATORS: {name} is the name the player typed. */
  speak(tr("Hello {name}!", arg("name", stand.name)));
  /* TRANSLATORS: {weekday} is a day of the week. */
  speak(tr("Today is {weekday}.", arg("weekday", translated(tablet.day_list.front()))));
  /* TRANSLATORS: {day_ordinal} is the English ordinal ("9th"), {day_number} the plain number (9): use the one
     your language needs. */
  speak(tr("This is the {day_ordinal} day since you began your business.", arg("day_ordinal", ordinal(stand.day)),
           arg("day_number", stand.day)));
  /* TRANSLATORS: the tablet's menu, heard again when the player presses R. */
  repeat_line() = _("Main Menu");
  return ask_menu(MENU, true, Message(repeat_line()));
}
}  // namespace

void tablet_menu(Game& game) {
  for (;;) {
    try {
      switch (ask_tablet_menu(game.tablet, game.stand)) {
        case Choice::weather:
          speak(_("You tap the icon of a happy yellow sunshine on your tablet."));
          /* TRANSLATORS: {weather} is one of the weather words: cloudy, sunny, hot or stormy. */
          speak(tr("Today's weather will be {weather}.",
                   arg("weather", translated(weather_word(game.tablet.daily_weather)))));
          press_any_key();
          break;
        case Choice::shopping:
          shop(game);
          break;
        case Choice::banking:
          speak(_("You tap an icon of a green dollar sign on your tablet."));
          bank_screen(game.stand);
          break;
        case Choice::local_events:
          speak(_("You tap an icon of a calendar on your tablet."));
          local_events_screen(game.tablet);
          break;
        case Choice::save:
          save_progress(game);
          break;
        case Choice::shut_down:
          speak(_("You press and hold the power button on your tablet. The device shuts off."));
          throw GoToMainMenu{};
      }
    } catch (const ShowTabletMenu&) {
      // a screen of the shop is done; the tablet menu comes back
    }
  }
}

}  // namespace zw
