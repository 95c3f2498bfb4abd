// SPDX-License-Identifier: MIT
#include "screens/game_end.h"

#include <string>

#include "business/money.h"
#include "output/format.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "text/translation.h"

namespace zw {

namespace {

void say(Session& session, const std::string& line) { speak_lines(session, line); }

}  // namespace

void announce_outcome(Session& session, const Stand& stand, Outcome outcome) {
  session.platform.audio.stop_effects();  // the music track keeps playing
  // A named argument refers to its value: the text must outlive it.
  const std::string goal_amount = format_cash(stand.goal->amount);
  const auto amount = arg("amount", goal_amount);
  const auto days = arg("days", stand.goal->days);
  if (outcome == Outcome::won) {
    play_effect(session, session.sounds.win_sound, 1, 1);
    /* TRANSLATORS: {name} is the name the player typed. */
    say(session, tr("Congratulations to you, {name}!", arg("name", stand.name)));
    say(session, tr("You met your goal of earning {amount} in {days} days!", amount, days));
    /* TRANSLATORS: "it" starts with a small letter in English on purpose; write your language correctly. */
    say(session, tr("it took you {days} days to achieve your goal.", arg("days", stand.day)));
  } else {
    play_effect(session, session.sounds.lose_sound, 1, 1);
    /* TRANSLATORS: {name} is the name the player typed; "tough" starts with a small letter in English on purpose. */
    say(session, tr("tough luck {name}!", arg("name", stand.name)));
    say(session, tr("You failed to meet your goal of earning {amount} in {days} days.", amount, days));
  }
  say(session, _("Here's what you did this game:"));
  say(session, tr("You had {cash} on hand.", arg("cash", format_cash(stand.cash))));
  say(session, tr("You made {profit} selling lemonade.", arg("profit", format_cash(stand.profits.overall))));
  say(session, tr("You sold {glasses} glasses of lemonade.", arg("glasses", stand.glasses_sold.overall)));
  if (outcome == Outcome::won && stand.difficulty != Difficulty::difficult)
    say(session, _("Try again on a higher difficulty level for a greater challenge."));
}

}  // namespace zw
