// SPDX-License-Identifier: MIT
// Writes real settings and save files, made by the game's own writer, into
// the folder given: the fuzzer's first corpus.
#include <fstream>
#include <iostream>
#include <string>

#include "state/save_format.h"
#include "state/save_maps.h"

namespace {

// Each seed is an ordinary record turned into a map by its own conversion, encoded here and
// written as raw bytes into the folder named on the command line. The four files cover settings
// with and without a voice, a game well under way, and a game with little more than its weekdays
// and weather filled in.
void write(const std::string& folder, const std::string& name, const zw::Map& content) {
  std::ofstream(folder + "/" + name, std::ios::binary) << zw::encode(content);
}

zw::SavedGame game_in_progress() {
  zw::SavedGame g;
  g.name = "Zoë";
  g.lemons = 12;
  g.sugar = 3;
  g.cups = 300;
  g.cash = zw::Cents(1735);
  g.glasses_sold = {4, 70000};
  g.profits = {zw::Cents(150), zw::Cents(12325)};
  g.day = 9;
  g.day_list = {"Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Monday", "Tuesday"};
  g.daily_weather = "cloudy";
  g.rain = 1;
  // Cash of $17.35 is short of this $100.00 goal and day 9 comes before its day 30, so the goal
  // test neither wins nor loses this game.
  g.goal = zw::Goal{zw::Cents(10000), 30};
  g.sale = zw::Coupon{"25 cents off on arts and crafts", zw::Cents(25), "poster board"};
  g.event_list = {{"The park", "Kite flying contest for kids ages 6 and up!"}};
  g.orders = {{10, "lemons", 24, zw::Cents(480)}, {12, "poster board", 2, zw::Cents(150)}};
  g.boards = 1;
  g.posters = 2;
  g.speedplay = 1;
  g.mode = 3;
  g.cart = {{"sugar", 2, zw::Cents(300)}, {"poster board", 1, zw::Cents(75)}};
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seeds FOLDER\n";
    return 2;
  }
  std::string folder = argv[1];
  write(folder, "dsave", zw::settings_map({}));
  zw::SavedSettings quiet;
  // The voice is an optional field; emptied, it makes the writer handle settings that name none.
  quiet.voice.reset();
  write(folder, "dsave-no-voice", zw::settings_map(quiet));
  write(folder, "psave", zw::game_map(game_in_progress()));
  zw::SavedGame fresh;
  fresh.day_list = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  fresh.daily_weather = "sunny";
  write(folder, "psave-first-day", zw::game_map(fresh));
  return 0;
}
