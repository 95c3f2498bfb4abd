// SPDX-License-Identifier: MIT
#include "screens/bank_screen.h"

#include <string>

#include "input/list_menu.h"
#include "output/format.h"
#include "output/speech.h"

namespace zw {

namespace {
void speak(const std::string& line) { speak_lines(line); }
}  // namespace

void bank_screen(const Stand& stand) {
  const Goal goal = stand.goal.value_or(Goal{});
  speak("You currently have " + format_cash(stand.cash) + " cash to spend.");
  speak("You have sold " + std::to_string(stand.glasses_sold.today) + " glasses today and " +
        std::to_string(stand.glasses_sold.overall) + " overall.");
  speak("You earned " + format_cash(stand.profits.today) + " today and " + format_cash(stand.profits.overall) +
        " overall.");
  // No blank before "days.": the line has always read "in 30days."
  speak("This is the " + ordinal(stand.day) + " day of your enterprise and you are attempting to earn " +
        format_cash(goal.amount) + " in " + std::to_string(goal.days) + "days.");
  press_any_key();
}

}  // namespace zw
