// SPDX-License-Identifier: MIT
// The new game: the opening story, the difficulty, the starting stock and
// cash, and the money goal.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "state/money.h"
#include "business/new_game.h"
#include "input/list_menu.h"
#include "input/repeat_line.h"
#include "input/text_box.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"

namespace zw {

namespace {
// Sets up a stand for a new game by asking the player: after the story, the chosen difficulty
// picks a row of LEVELS for stock and cash, and the goal comes from the same row or from
// ask_custom_goal. It writes straight into the stand it is given, so the cash is set before the
// closing line speaks it.
const Lines INTRO1 = {
    "You woke up early one morning, excited that your parents have finally decided to allow you to earn your own "
    "money. ",
    "For weeks now, you have been sitting in school, learning about economics.",
    "You remember reading about the best ways to budget money, listening to lectures on the importance of customer "
    "satisfaction and your teacher droning on and on about selecting the perfect location for your business. You "
    "even recall that guest speaker who came in and taught your class about advertising. Come to think about it, "
    "this was a bit advanced for a ten year-old kid, but you paid close attention and you think you have learned "
    "alot. ",
    "After doing a little bit of research, you decide that you want to open your own lemonade stand. ",
    "You talk about your plans with your parents and they surprisingly agree to allow you to sell lemonade after "
    "school.",
    "You spend the day building a portable lemonade stand. Your parents offer to help and they install a water tank "
    "and an ice maker on your stand. Perfect, now you have an unlimited supply of water and ice. ",
    "Coupled with this and that old computer tablet you got for your 10th birthday last month, you feel ready to "
    "embark on your very first business enterprise. ",
    "Pay attention to your finances and supplies. Listen to your customers. Be aware of what is going on in the "
    "world and around town and you are sure to be a booming success. ",
    "Good luck!",
};

struct Level {
  std::array<Goal, 3> goal_list;
  int lemons, sugar, cups, boards;  // Difficult leaves the fresh (empty) stock
  double starting_cash;
};

// Rows stand in the order of the difficulty menu, Easy first, because a row is found by the
// difficulty's value less one. Each goal is an amount in dollars and a number of days.
const std::array<Level, 3> LEVELS = {{
    {{{{200.0, 30}, {400.0, 60}, {600.0, 90}}}, 12, 5, 20, 2, 25.0},
    {{{{250.0, 30}, {450.0, 60}, {650.0, 90}}}, 6, 1, 10, 1, 15.0},
    {{{{400.0, 30}, {600.0, 60}, {800.0, 90}}}, 0, 0, 0, 0, 15.0},
}};
}  // namespace

void set_up_new_game(Stand& p) {
  play_music(sounds().credits_music, -1);
  speak_lines(INTRO1);

  repeat_line() = "Select the difficulty level.";
  // The menu's answer counts from 1 and is cast as it stands, so the entries must keep the order
  // of the Difficulty values. Challenging gives 2 and so LEVELS[1]: 6 lemons, 1 sugar, 10 cups, 1
  // board and $15.00.
  p.difficulty = static_cast<Difficulty>(list_menu({"Easy", "Challenging", "Difficult"}, false, Message(repeat_line())));
  const Level& level = LEVELS[static_cast<std::size_t>(p.difficulty) - 1];
  // Difficult keeps whatever stock the stand came with, so the stand must be handed in fresh;
  // leftovers would carry into the new game.
  if (p.difficulty != Difficulty::difficult) {
    p.lemons = level.lemons;
    p.sugar = level.sugar;
    p.cups = level.cups;
    p.boards = level.boards;
  }
  p.cash = level.starting_cash;

  std::vector<std::string> goal_menu;
  // The row's goals are listed first and in order, so answers 1 to 3 index goal_list and 4 is the
  // custom goal. On Easy, answer 2 gives goal_list[1], $400.00 in 60 days.
  for (const Goal& g : level.goal_list)
    goal_menu.push_back("Earn " + format_cash(g.amount) + " in " + std::to_string(g.days) + " days.");
  goal_menu.push_back("Set a custom goal.");
  repeat_line() = "Select your goal.";
  int choice = list_menu(goal_menu, false, Message(repeat_line()));
  if (choice <= 3) {
    p.goal = level.goal_list[choice - 1];
  } else {
    ask_custom_goal(p);
  }

  speak_lines("What luck! Your parents have given you " + format_cash(p.cash) +
             " to help you get started. You will need this to get supplies. ");
}

// Loops until both answers pass. A refused day count asks for the amount again too, and the goal
// is written only at the end, so a refusal leaves the stand untouched.
void ask_custom_goal(Stand& p) {
  for (;;) {
    double amount = ask_decimal_number("How much cash are you trying to earn? Minimum is $100.00");
    // Infinity or not-a-number is no goal a game can be judged by: refused like a small amount.
    if (!std::isfinite(amount) || cents(amount) < cents(100.0)) {
      play_error_sound();
      speak_lines(std::string("value must be higher than $100.00"));
      continue;
    }
    // A goal beyond any game's money could be saved but never read back.
    if (cents(amount) > cents(largest_amount)) {
      play_error_sound();
      speak_lines("value must be at most " + format_cash(largest_amount));
      continue;
    }
    // Kept in 64 bits until the cap below: with a 32-bit int, 3000000000 days are held as
    // 2147483647 instead of wrapping in the cast.
    std::int64_t days = ask_whole_number("In how many days? Minimum is 15");
    if (days < 15) {
      play_error_sound();
      speak_lines(std::string("Value must be at least 15 days."));
      continue;
    }
    // Days beyond any game's length are held as the largest count the record keeps.
    p.goal = Goal{to_the_cent(amount), static_cast<int>(std::min<std::int64_t>(days, std::numeric_limits<int>::max()))};
    return;
  }
}

}  // namespace zw
