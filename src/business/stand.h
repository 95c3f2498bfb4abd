// SPDX-License-Identifier: MIT
#pragma once
// The player's stand: stock, money, days, the goal and the player's settings.
// Plain data; the screens and the rules of the business work on it.
#include <optional>
#include <string>
#include <vector>

#include "business/money.h"

namespace zw {

inline constexpr Cents start_cash = 25_dollars;
// No stand holds more than this of anything it counts (stock, posters,
// glasses, an order's quantity). Far beyond any game, and small enough that
// the game's sums and the triple of it (posters, cups of sugar) stay in an int.
inline constexpr int largest_count = 100'000'000;

struct CartItem {
  std::string item;  // "lemons", "sugar", "cups" or "poster board"
  int quantity = 0;
  Cents cost;
  bool operator==(const CartItem&) const = default;
};

// The calendar's last day: the day change stops there, and two-day deliveries
// ordered on it still have a day number.
inline constexpr int last_day = 1'000'000'000;

struct Goal {
  Cents amount;
  int days = 0;
  bool operator==(const Goal&) const = default;
};

// The speaking rates the options can set, in words per minute: the slowest
// step down, and a fastest far beyond any voice's.
inline constexpr int slowest_speaking_rate = 50;
inline constexpr int fastest_speaking_rate = largest_count;

struct SpeechSettings {
  std::optional<int> voice = 0;  // no value: self-voicing off, the screen reader speaks
  int rate = 230;
  double volume = 1.0;
  // Picked in the voice menu since the game started. The settings file keeps
  // only the voice's number, so a first voice read from it counts as not
  // chosen: a translated game then speaks with a voice of its language.
  bool voice_chosen = false;
  bool operator==(const SpeechSettings&) const = default;
};

// What the settings file keeps: the music volume and the game's voice.
struct Settings {
  double music_volume = 0.125;
  SpeechSettings tts_settings;
  bool operator==(const Settings&) const = default;
};

// Today's figure and the total of all days already ended.
template <class T>
struct DayFigure {
  T today{};
  T overall{};
  bool operator==(const DayFigure&) const = default;
};

// The save file keeps these as the whole numbers 1 to 3.
enum class Difficulty { easy = 1, challenging, difficult };

struct Stand {
  std::string name;
  int lemons = 0;
  int sugar_bags = 0;  // measured in cups while selling (cups_of_sugar)
  int cups = 0;
  int boards = 0;
  int posters = 0;
  Cents cash = start_cash;
  int day = 1;
  DayFigure<int> glasses_sold;
  DayFigure<Cents> profits;
  std::optional<Goal> goal;  // none until a new game sets one
  Difficulty difficulty = Difficulty::easy;
  bool speed_play = false;
  std::vector<CartItem> cart;
  Settings settings;
  bool operator==(const Stand&) const = default;
};

}  // namespace zw
