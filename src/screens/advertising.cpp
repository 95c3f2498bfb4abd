// SPDX-License-Identifier: MIT
// The advertising screen: how many posters are out, and turning blank poster
// boards into posters, which takes the rest of the day.
#include <cstdint>
#include <string>

#include "business/posters.h"
#include "screens/advertising.h"
#include "screens/day_cycle.h"
#include "input/list_menu.h"
#include "input/text_box.h"
#include "input/transitions.h"
#include "output/sounds.h"
#include "output/speech.h"

namespace zw {

namespace {

void check_posters(const Stand& stand) {
  speak_lines("You have placed " + std::to_string(stand.posters) + " around the neighborhood.");
  const PosterReach reach = poster_reach(stand.posters);
  if (stand.posters > 0)
    speak_lines("You think this will help you bring in anywhere from " + std::to_string(reach.fewest) + " to " +
                std::to_string(reach.most) + " additional customers.");
  press_any_key();
}

// Refuses with the error cue and a key wait; the screen then starts over.
void refuse(const std::string& why) {
  play_error_sound();
  speak_lines(why);
  press_any_key();
}

// Gives back only when nothing was made; making posters ends the day.
void ask_to_make_posters(Game& game) {
  if (take_out_boards(game.stand) == PosterRefusal::no_boards) {
    refuse("You do not have any poster boards.");
    return;
  }
  speak_lines("You have enough poster boards to make " + std::to_string(game.stand.boards) +
              " advertising posters.");
  const std::int64_t amount =
      ask_whole_number("How many advertising posters do you wish to make and set up around the neighborhood?");
  const PostersMade result = make_posters(game.stand, amount);
  if (result.refusal != PosterRefusal::none) {
    refuse("Invalid amount.");
    return;
  }
  speak_lines("You made " + std::to_string(result.made) + " advertising posters and spend the day hanging them.");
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
        ask_to_make_posters(game);
        break;
      case Choice::go_back:
        speak_lines(std::string("Exiting menu."));
        throw GoToMainMenu{};
    }
  }
}

}  // namespace zw
