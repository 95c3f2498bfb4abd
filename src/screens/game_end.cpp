// SPDX-License-Identifier: MIT
#include "screens/game_end.h"

#include <string>

#include "business/money.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"

namespace zw {

namespace {

void say(const std::string& line) { speak_lines(line); }

}  // namespace

void announce_outcome(const Stand& stand, Outcome outcome) {
  io().audio.stop_effects();  // the music track keeps playing
  const std::string goal_text = format_cash(stand.goal->amount) + " in " + std::to_string(stand.goal->days) + " days";
  if (outcome == Outcome::won) {
    play_effect(sounds().win_sound, 1, 1);
    say("Congratulations to you, " + stand.name + "!");
    say("You met your goal of earning " + goal_text + "!");
    say("it took you " + std::to_string(stand.day) + " days to achieve your goal.");
  } else {
    play_effect(sounds().lose_sound, 1, 1);
    say("tough luck " + stand.name + "!");
    say("You failed to meet your goal of earning " + goal_text + ".");
  }
  say("Here's what you did this game:");
  say("You had " + format_cash(stand.cash) + " on hand.");
  say("You made " + format_cash(stand.profits.overall) + " selling lemonade.");
  say("You sold " + std::to_string(stand.glasses_sold.overall) + " glasses of lemonade.");
  if (outcome == Outcome::won && stand.difficulty != Difficulty::difficult) say("Try again on a higher difficulty level for a greater challenge.");
}

void check_goal(const Stand& stand) {
  const Outcome outcome = judge_goal(stand);
  if (outcome != Outcome::goes_on) throw GameDecided{outcome};
}

}  // namespace zw
