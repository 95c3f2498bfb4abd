// SPDX-License-Identifier: MIT
#pragma once
// A long game on the scripted platform, played from the main menu by a player
// who answers what the game has just said: the day is ended from the main
// menu, and every tenth day is a selling day first. Used by the long-game
// test and benchmark; needs the working folder of a game (data/, sfx.zip).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/scripted/scripted_platform.h"
#include "business/game.h"
#include "support/game_fixture.h"

namespace zw::test {

// The process's resident memory, in kilobytes (from /proc/self/statm).
long resident_kb();

// How deep the stack is at this moment, in bytes below `base`.
std::ptrdiff_t stack_bytes_below(const void* base);

class LongGame {
 public:
  // A fresh session on the platform and fresh records: a stand well stocked,
  // a goal out of reach, so the game is never decided.
  explicit LongGame(ScriptedPlatform& sp);
  ~LongGame();

  // Plays until the morning of day `last`, calling `each_morning` at every
  // main menu of a new day; then quits through the farewell.
  // Gives the program's exit status (0 after the farewell).
  int play(int last, const std::function<void(int day)>& each_morning);

  // The stack in use while the game waits in the main menu, in bytes from
  // where play() began: the nesting of the screens the wait sits in.
  std::ptrdiff_t main_menu_stack() const { return main_menu_stack_; }
  // What the player heard that this player had no answer for (answered with Space).
  const std::vector<std::string>& unanswered() const { return unanswered_; }
  int selling_days() const { return selling_days_; }
  // The day the stand has reached.
  int day() const { return game_.stand.day; }

 private:
  void answer();

  ScriptedPlatform& sp_;
  FreshSession fresh_session_;
  Session& session_ = fresh_session_.session;
  Game game_;
  const void* base_ = nullptr;
  int last_ = 0;
  int sold_on_ = 0;  // the day of the last selling day
  int selling_days_ = 0;
  int morning_seen_ = 0;
  std::ptrdiff_t main_menu_stack_ = 0;
  std::function<void(int)> each_morning_;
  std::vector<std::string> unanswered_;
};

}  // namespace zw::test
