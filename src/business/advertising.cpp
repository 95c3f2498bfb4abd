// SPDX-License-Identifier: MIT
// The advertising screen: how many posters are out, and turning blank poster
// boards into posters, which takes the rest of the day.
#include <cstdint>
#include <string>

#include "business/advertising.h"
#include "business/day_cycle.h"
#include "input/list_menu.h"
#include "input/text_box.h"
#include "input/transitions.h"
#include "output/sounds.h"
#include "output/speech.h"

namespace zw {

namespace {

void check_posters(const Stand& p) {
  speak_lines("You have placed " + std::to_string(p.posters) + " around the neighborhood.");
  if (p.posters > 0)
    speak_lines("You think this will help you bring in anywhere from " + std::to_string(p.posters) + " to " +
               std::to_string(3 * p.posters) + " additional customers.");
  press_any_key();
}

// Refuses with the error cue and a key wait; the screen then starts over.
void refuse(const std::string& why) {
  play_error_sound();
  speak_lines(why);
  press_any_key();
}

// Gives back only when nothing was made; making posters ends the day.
void make_posters(Game& game) {
  Stand& p = game.stand;
  if (p.boards < 1) {
    p.boards = 0;
    refuse("You do not have any poster boards.");
    return;
  }
  speak_lines("You have enough poster boards to make " + std::to_string(p.boards) + " advertising posters.");
  std::int64_t made =
      ask_whole_number("How many advertising posters do you wish to make and set up around the neighborhood?");
  // Decided before anything changes: a refused amount leaves the stock as it
  // was. No more go up than the count of posters can hold.
  if (made < 1 || made > p.boards || made > std::int64_t{largest_count} - p.posters) {
    refuse("Invalid amount.");
    return;
  }
  p.boards -= static_cast<int>(made);
  p.posters += static_cast<int>(made);
  speak_lines("You made " + std::to_string(made) + " advertising posters and spend the day hanging them.");
  end_day(game);
}

}  // namespace

void advertising_screen(Game& game) {
  enum class Choice { check, make, go_back };
  static const std::vector<MenuEntry<Choice>> menu = {
      {"Check how many advertising posters I have out now", Choice::check},
      {"Put out more advertising posters", Choice::make},
      {"Go back", Choice::go_back},
  };
  for (;;) {
    switch (ask_menu(menu, true, std::nullopt)) {
      case Choice::check:
        check_posters(game.stand);
        break;
      case Choice::make:
        make_posters(game);
        break;
      case Choice::go_back:
        speak_lines(std::string("Exiting menu."));
        throw GoToMainMenu{};
    }
  }
}

}  // namespace zw
