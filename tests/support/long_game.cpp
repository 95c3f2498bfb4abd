// SPDX-License-Identifier: MIT
#include "support/long_game.h"

#include <unistd.h>

#include <fstream>

#include "output/sounds.h"
#include "screens/fresh_records.h"
#include "input/transitions.h"
#include "shell/main_menu.h"

namespace zw::test {

namespace {

// Plays a whole game by reacting to speech. The constructor hooks answer() to the platform for
// whenever its script runs out; play() notes its stack frame and runs the main loop, and answer()
// then picks keys by matching what was just said, mostly by its ending. The ProgramEnds exception
// brings the exit status back to play().
bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

// The second number in statm counts resident pages: with pages of 4096 bytes, 1000 of them give
// 4000. An unreadable file gives 0.
long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long pages_total = 0, pages_resident = 0;
  statm >> pages_total >> pages_resident;
  return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Positive when base is the frame of an outer caller, as the stack grows towards lower addresses.
std::ptrdiff_t stack_bytes_below(const void* base) {
  return static_cast<const char*>(base) - static_cast<const char*>(__builtin_frame_address(0));
}

LongGame::LongGame(ScriptedPlatform& sp) : sp_(sp), fresh_session_(sp) {
  load_sounds(session_);
  make_fresh_records(session_, game_);
  Stand& stand = game_.stand;
  stand.name = "Al";
  stand.lemons = stand.sugar_bags = stand.cups = 1'000'000;
  stand.goal = Goal{largest_amount, last_day};
  sp_.when_script_runs_out = [this] { answer(); };
}

// The hook holds a pointer to this object, so it must not outlive it.
LongGame::~LongGame() { sp_.when_script_runs_out = nullptr; }

int LongGame::play(int last, const std::function<void(int)>& each_morning) {
  // Set before the loop starts, because answer() reads these three fields from inside it.
  base_ = __builtin_frame_address(0);
  last_ = last;
  each_morning_ = each_morning;
  try {
    main_loop(session_, game_);
  } catch (const ProgramEnds& end) {
    return end.status;
  }
}

void LongGame::answer() {
  // Only what was said since the last answer counts; the rest of the record
  // is dropped so that memory measures the game, not the script.
  std::string said;
  for (const Happening& h : sp_.record)
    if (h.kind == "speak" || h.kind == "reader") said += (said.empty() ? "" : " ") + h.text;
  sp_.record.clear();

  const int day = game_.stand.day;
  if (ends_with(said, "Use your tablet computer")) {  // the main menu
    // The menu comes back after a sale on the same day; the callback still runs once per day.
    if (day != morning_seen_) {
      morning_seen_ = day;
      main_menu_stack_ = stack_bytes_below(base_);
      if (each_morning_) each_morning_(day);
    }
    // Tested before selling: with last at 20, day 10 is sold on and day 20 only quits.
    if (day >= last_) {
      sp_.press(ev::letter('q'));  // Quit the game
    } else if (day % 10 == 0 && sold_on_ != day) {
      // Remembered so that the next menu of this day ends it instead of selling again.
      sold_on_ = day;
      ++selling_days_;
      sp_.press(ev::letter('s'));  // Sell Lemonade
    } else {
      sp_.press(ev::letter('e'));  // End the day
    }
  } else if (ends_with(said, "The park")) {
    sp_.press(ev::enter());
  } else if (contains(said, "will you use per gallon of lemonade?")) {
    sp_.press(ev::typed("4"));
    sp_.press(ev::enter());
    sp_.press(ev::letter('y'));
  } else if (contains(said, "Enter a value between $.05 and $2.00")) {
    sp_.press(ev::typed("0.5"));
    sp_.press(ev::enter());
    sp_.press(ev::letter('y'));
  } else if (contains(said, "Are you sure you want to sell lemonade at")) {
    sp_.press(ev::letter('y'));
  } else {
    if (!ends_with(said, "Press any key to continue.")) unanswered_.push_back(said);
    sp_.press(ev::space());
  }
}

}  // namespace zw::test
