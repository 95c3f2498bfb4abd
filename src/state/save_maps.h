// SPDX-License-Identifier: MIT
#pragma once
// Which fields of the game records and of the player's settings go into the
// save and settings maps, and back. Reading checks the whole map before
// anything is handed out, so a damaged file never half-fills a record.
#include <optional>
#include <string>
#include <vector>

#include "business/game.h"
#include "state/player_settings.h"
#include "state/save_format.h"

namespace zw {

using SavedSettings = PlayerSettings;

// The fields of both records that a saved game holds, as the file spells
// them: the difficulty as 1 to 3, rain and speed play as 0 or 1, the weather
// as its word.
struct SavedGame {
  std::string name;
  int lemons = 0;
  int sugar = 0;
  int cups = 0;
  Cents cash = start_cash;
  DayFigure<int> glasses_sold;
  DayFigure<Cents> profits;
  int day = 1;
  std::vector<std::string> day_list;
  std::string daily_weather;
  int rain = 0;
  std::optional<Goal> goal;
  std::optional<Coupon> sale;
  std::vector<LocalEvent> event_list;
  std::vector<Order> orders;
  int boards = 0;
  int posters = 0;
  int speedplay = 0;
  int mode = 1;
  std::vector<CartItem> cart;
  bool operator==(const SavedGame&) const = default;
};

Map settings_map(const SavedSettings& s);
// Reads each of the four settings on its own: one that is missing, of the
// wrong kind or not a finite number takes its first value; a speaking rate
// outside the options' range or a volume outside 0.0..1.0 is brought into
// range. The rest of the file is kept, and each value so corrected is
// described in `corrected`, when given. Throws DamagedData only for a map
// that holds no setting at all.
SavedSettings settings_from_map(const Map& m, std::vector<std::string>* corrected = nullptr);

Map game_map(const SavedGame& g);
// Throws DamagedData naming the key that is missing or wrong.
SavedGame game_from_map(const Map& m);

// Only the player's name, for the greeting.
std::string name_from_map(const Map& m);

SavedGame saved_game_of(const Stand& stand, const Tablet& tablet);
void restore_into(const SavedGame& g, Stand& stand, Tablet& tablet);

}  // namespace zw
