// SPDX-License-Identifier: MIT
#include "screens/bank_screen.h"

#include <string>

#include "input/list_menu.h"
#include "output/format.h"
#include "output/speech.h"
#include "text/translation.h"

namespace zw {

void bank_screen(Session& session, const Stand& stand) {
  const Goal goal = stand.goal.value_or(Goal{});
  speak_lines(session, tr("You currently have {cash} cash to spend.", arg("cash", format_cash(stand.cash))));
  speak_lines(session, tr("You have sold {today} glasses today and {overall} overall.",
                          arg("today", stand.glasses_sold.today), arg("overall", stand.glasses_sold.overall)));
  speak_lines(session,
              tr("You earned {today} today and {overall} overall.", arg("today", format_cash(stand.profits.today)),
                 arg("overall", format_cash(stand.profits.overall))));
  // No blank before "days.": the line has always read "in 30days."
  speak_lines(
      session,
      /* TRANSLATORS: {day_ordinal} is the English ordinal ("9th"), {day_number} the plain number (9): use the one
         your language needs. "{days}days" has no blank in English on purpose; write your language correctly. */
      tr("This is the {day_ordinal} day of your enterprise and you are attempting to earn {goal} in {days}days.",
         arg("day_ordinal", ordinal(stand.day)), arg("day_number", stand.day), arg("goal", format_cash(goal.amount)),
         arg("days", goal.days)));
  press_any_key(session);
}

}  // namespace zw
