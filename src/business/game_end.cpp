// SPDX-License-Identifier: MIT
#include "business/game_end.h"

#include <string>

#include "state/money.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"

namespace zw {

Outcome judge_goal(const Stand& p) {
  if (!p.goal) return Outcome::goes_on;  // no game has been set up
  // Money is weighed in whole cents, as the bank speaks it.
  const std::int64_t a = cents(p.goal->amount);
  const int n = p.goal->days;
  const std::int64_t c = cents(p.cash);
  const std::int64_t profit = cents(p.profits.overall);
  const int d = p.day;
  // Winning needs both figures above the goal, on any day; losing needs both
  // short once the deadline has come. Anything in between plays on.
  if (d >= n && c <= a && profit < a) return Outcome::lost;
  if (d >= n && c >= a && profit > a) return Outcome::won;
  if (d <= n && c >= a && profit > a) return Outcome::won;
  return Outcome::goes_on;
}

namespace {

void say(const std::string& line) { speak_lines(line); }

}  // namespace

void announce_outcome(const Stand& p, Outcome outcome) {
  io().audio.stop_effects();  // the music track keeps playing
  const std::string goal_text = format_cash(p.goal->amount) + " in " + std::to_string(p.goal->days) + " days";
  if (outcome == Outcome::won) {
    play_effect(sounds().win_sound, 1, 1);
    say("Congratulations to you, " + p.name + "!");
    say("You met your goal of earning " + goal_text + "!");
    say("it took you " + std::to_string(p.day) + " days to achieve your goal.");
  } else {
    play_effect(sounds().lose_sound, 1, 1);
    say("tough luck " + p.name + "!");
    say("You failed to meet your goal of earning " + goal_text + ".");
  }
  say("Here's what you did this game:");
  say("You had " + format_cash(p.cash) + " on hand.");
  say("You made " + format_cash(p.profits.overall) + " selling lemonade.");
  say("You sold " + std::to_string(p.glasses_sold.overall) + " glasses of lemonade.");
  if (outcome == Outcome::won && p.difficulty != Difficulty::difficult) say("Try again on a higher difficulty level for a greater challenge.");
}

void check_goal(const Stand& p) {
  const Outcome outcome = judge_goal(p);
  if (outcome != Outcome::goes_on) throw GameDecided{outcome};
}

}  // namespace zw
