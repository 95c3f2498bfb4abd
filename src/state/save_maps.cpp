// SPDX-License-Identifier: MIT
#include "state/save_maps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>

#include "business/money.h"

namespace zw {

namespace {

constexpr std::array<std::string_view, 4> item_words = {"lemons", "sugar", "cups", "poster board"};
constexpr std::array<std::string_view, 4> weathers = {"cloudy", "sunny", "hot", "stormy"};

// ---- records to values -------------------------------------------------

// The file keeps money as a number of dollars.
Value money(Cents amount) { return in_dollars(amount); }
Value volume(double v) { return v; }
Value whole(int n) { return n; }

Value texts(const std::vector<std::string>& list) {
  List l;
  for (const auto& s : list) l.emplace_back(s);
  return l;
}

// ---- values to records -------------------------------------------------
// `where` names the place in the file, as in cart[1][2].

[[noreturn]] void wrong(const std::string& where, const std::string& what) { throw DamagedData(where + " " + what); }

const Value& at(const Map& m, std::string_view key) {
  const Value* v = find(m, key);
  if (!v) throw DamagedData("the key \"" + std::string(key) + "\" is missing");
  return *v;
}

std::string item_place(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

int read_whole(const Value& v, const std::string& where) {
  const auto* n = v.as<std::int64_t>();
  // A whole number too large for the game's arithmetic is held as a double.
  if (const auto* d = v.as<double>(); d && std::fabs(*d) >= 0x1p63) wrong(where, "is out of range");
  if (!n) wrong(where, "is not a whole number");
  if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) wrong(where, "is out of range");
  return static_cast<int>(*n);
}

int read_whole_in(const Value& v, const std::string& where, int low, int high) {
  int n = read_whole(v, where);
  if (n < low || n > high)
    wrong(where, "is " + std::to_string(n) + ", not " + std::to_string(low) + " to " + std::to_string(high));
  return n;
}

// Money and volumes are doubles, but a whole-number code serves as well;
// none when the value is no number at all.
std::optional<double> number_in(const Value& v) {
  if (const auto* n = v.as<std::int64_t>()) return static_cast<double>(*n);
  if (const auto* r = v.as<double>()) return *r;
  return std::nullopt;
}

double read_double(const Value& v, const std::string& where) {
  const std::optional<double> number = number_in(v);
  if (!number) wrong(where, "is not a number");
  const double d = *number;
  if (!std::isfinite(d)) wrong(where, "is not a finite number");
  return d;
}

// Stock, posters, glasses and quantities: none below zero, none beyond what
// the game's arithmetic on them can hold.
int read_count(const Value& v, const std::string& where) { return read_whole_in(v, where, 0, largest_count); }

// A day number, a number of days: 1 or more.
int read_days(const Value& v, const std::string& where) {
  return read_whole_in(v, where, 1, std::numeric_limits<int>::max());
}

// Dollars in the file, rounded to the nearest cent once, here: a save of an
// earlier version may hold half cents (20.125).
Cents read_money(const Value& v, const std::string& where) {
  const Cents amount = nearest_cents(read_double(v, where));
  if (!holdable(amount)) wrong(where, "is more money than any game holds");
  return amount;
}

// What an order or a cart entry cost: the shop never pays the player.
Cents read_cost(const Value& v, const std::string& where) {
  const Cents cost = read_money(v, where);
  if (cost < 0_cents) wrong(where, "is a negative amount");
  return cost;
}

// What the entries' quantities add up to, against the largest count.
template <class T>
void check_total_quantity(const std::vector<T>& entries, const std::string& where) {
  std::int64_t total = 0;
  for (const T& e : entries) total += e.quantity;
  if (total > largest_count) wrong(where, "hold more than any game can");
}

// A number written by hand out of range in the settings file: brought to the
// nearest end of its range, and said so in `corrected`.
template <class T>
T brought_into_range(T value, T lowest, T highest, const std::string& where, std::vector<std::string>* corrected) {
  T kept = std::clamp(value, lowest, highest);
  if (kept != value && corrected) {
    std::ostringstream said;
    said << where << " was " << value << ", outside " << lowest << " to " << highest << "; it is taken as " << kept;
    corrected->push_back(said.str());
  }
  return kept;
}

// A value of the settings file that is missing, of the wrong kind or not a
// finite number: its first value is taken instead, and said so in `corrected`.
template <class T>
T replaced(const std::string& where, const std::string& fault, T first, std::vector<std::string>* corrected) {
  if (corrected) {
    std::ostringstream said;
    said << where << " " << fault << "; it is taken as " << first;
    corrected->push_back(said.str());
  }
  return first;
}

double read_lenient_volume(const Value& v, const std::string& where, double first,
                           std::vector<std::string>* corrected) {
  const std::optional<double> d = number_in(v);
  if (!d) return replaced(where, "is not a number", first, corrected);
  if (!std::isfinite(*d)) return replaced(where, "is not a finite number", first, corrected);
  return brought_into_range(*d, 0.0, 1.0, where, corrected);
}

int read_lenient_rate(const Value& v, const std::string& where, int first, std::vector<std::string>* corrected) {
  // Any whole number the file can hold is brought into the range.
  if (const auto* rate = v.as<std::int64_t>())
    return static_cast<int>(brought_into_range<std::int64_t>(*rate, slowest_speaking_rate, fastest_speaking_rate,
                                                             where, corrected));
  // So is a whole number written as a double, or one too large for a whole
  // number of the game (10^30), which the file holds as a double.
  const auto* d = v.as<double>();
  if (!d) return replaced(where, "is not a whole number", first, corrected);
  if (!std::isfinite(*d)) return replaced(where, "is not a finite number", first, corrected);
  if (*d != std::trunc(*d)) {
    std::ostringstream fault;
    fault << "is " << *d << ", not a whole number";
    return replaced(where, fault.str(), first, corrected);
  }
  if (*d >= slowest_speaking_rate && *d <= fastest_speaking_rate) return static_cast<int>(*d);
  const int kept = *d < slowest_speaking_rate ? slowest_speaking_rate : fastest_speaking_rate;
  if (corrected) {
    std::ostringstream said;
    said << where << " was " << *d << ", outside " << slowest_speaking_rate << " to " << fastest_speaking_rate
         << "; it is taken as " << kept;
    corrected->push_back(said.str());
  }
  return kept;
}

// A voice number, or no value when self-voicing is off. Whether the engine
// has that many voices is only known when it speaks.
std::optional<int> read_lenient_voice(const Value& v, const std::string& where, int first,
                                      std::vector<std::string>* corrected) {
  if (v.as<NoValue>()) return std::nullopt;
  const auto* n = v.as<std::int64_t>();
  if (!n) return replaced(where, "is neither a whole number nor no value", first, corrected);
  if (*n < 0 || *n > std::numeric_limits<int>::max())
    return replaced(where, "is " + std::to_string(*n) + ", not 0 to " + std::to_string(std::numeric_limits<int>::max()),
                    first, corrected);
  return static_cast<int>(*n);
}

std::string read_text(const Value& v, const std::string& where) {
  const auto* s = v.as<std::string>();
  if (!s) wrong(where, "is not a text");
  return *s;
}

template <std::size_t N>
std::string read_one_of(const Value& v, const std::string& where, const std::array<std::string_view, N>& words) {
  std::string s = read_text(v, where);
  if (std::find(words.begin(), words.end(), s) == words.end()) wrong(where, "is \"" + s + "\", not a known word");
  return s;
}

const List& read_list(const Value& v, const std::string& where) {
  const auto* l = v.as<List>();
  if (!l) wrong(where, "is not a list");
  return *l;
}

const List& read_list_of(const Value& v, const std::string& where, std::size_t size) {
  const List& l = read_list(v, where);
  if (l.size() != size) wrong(where, "holds " + std::to_string(l.size()) + " elements, not " + std::to_string(size));
  return l;
}

// Reads every element of a list with `one(element, its place)`.
template <class T, class F>
std::vector<T> read_each(const Value& v, const std::string& where, F one) {
  std::vector<T> out;
  const List& l = read_list(v, where);
  for (std::size_t i = 0; i < l.size(); ++i) out.push_back(one(l[i], item_place(where, i)));
  return out;
}

// The cart's entries or the pending orders, each read with `one`: no more
// than a cart holds, counted before any is read.
template <class T, class F>
std::vector<T> read_entries(const Value& v, const std::string& where, F one) {
  const std::size_t entries = read_list(v, where).size();
  if (entries > largest_cart)
    wrong(where, "holds " + std::to_string(entries) + " entries, more than the " + std::to_string(largest_cart) +
                     " of a full cart");
  return read_each<T>(v, where, one);
}

// The weather a checked word names.
Weather weather_of(const std::string& word) {
  const auto i = std::find(weathers.begin(), weathers.end(), word) - weathers.begin();
  return static_cast<Weather>(i);
}

}  // namespace

Map settings_map(const SavedSettings& s) {
  Value voice = s.voice ? Value(*s.voice) : Value(NoValue{});
  return {{"music_volume", volume(s.music_volume)},
          {"tts_settings", List{voice, whole(s.speaking_rate), volume(s.speech_volume)}}};
}

SavedSettings settings_from_map(const Map& m, std::vector<std::string>* corrected) {
  const Value* music = find(m, "music_volume");
  const Value* tts = find(m, "tts_settings");
  if (!music && !tts) throw DamagedData("it holds neither \"music_volume\" nor \"tts_settings\"");
  const SavedSettings first;
  SavedSettings s;
  s.music_volume = music ? read_lenient_volume(*music, "music_volume", first.music_volume, corrected)
                         : replaced("the key \"music_volume\"", "is missing", first.music_volume, corrected);
  // The three speech settings are told apart only by their places in the list.
  const List* speech = tts ? tts->as<List>() : nullptr;
  std::string fault;
  if (!tts)
    fault = "the key \"tts_settings\" is missing";
  else if (!speech)
    fault = "tts_settings is not a list";
  else if (speech->size() != 3)
    fault = "tts_settings holds " + std::to_string(speech->size()) + " elements, not 3";
  if (!fault.empty()) {
    if (corrected) corrected->push_back(fault + "; the speech settings keep their first values");
    return s;
  }
  s.voice = read_lenient_voice((*speech)[0], "tts_settings[0]", first.voice.value_or(0), corrected);
  s.speaking_rate = read_lenient_rate((*speech)[1], "tts_settings[1]", first.speaking_rate, corrected);
  s.speech_volume = read_lenient_volume((*speech)[2], "tts_settings[2]", first.speech_volume, corrected);
  return s;
}

Map game_map(const SavedGame& g) {
  // A stand that has no goal yet is written with the whole number 0.
  Value goal = g.goal ? Value(List{money(g.goal->amount), whole(g.goal->days)}) : Value(0);
  List sale;
  if (g.sale) sale = {g.sale->text, money(g.sale->discount), g.sale->item};
  List events;
  for (const auto& e : g.event_list) events.emplace_back(List{e.place, e.text});
  List orders;
  for (const auto& o : g.orders)
    orders.emplace_back(List{whole(o.arrival_day), o.item, whole(o.quantity), money(o.cost)});
  List cart;
  for (const auto& c : g.cart) cart.emplace_back(List{c.item, whole(c.quantity), money(c.cost)});
  return {
      {"pname", g.name},
      {"lemons", whole(g.lemons)},
      {"sugar", whole(g.sugar)},
      {"cups", whole(g.cups)},
      {"cash", money(g.cash)},
      {"glasses_sold", List{whole(g.glasses_sold.today), whole(g.glasses_sold.overall)}},
      {"profits", List{money(g.profits.today), money(g.profits.overall)}},
      {"day", whole(g.day)},
      {"day_list", texts(g.day_list)},
      {"daily_weather", g.daily_weather},
      {"rain", whole(g.rain)},
      {"goal", std::move(goal)},
      {"sale", std::move(sale)},
      {"event_list", std::move(events)},
      {"orders", std::move(orders)},
      {"boards", whole(g.boards)},
      {"posters", whole(g.posters)},
      {"speedplay", whole(g.speedplay)},
      {"mode", whole(g.mode)},
      {"cart", std::move(cart)},
  };
}

SavedGame game_from_map(const Map& m) {
  SavedGame g;
  g.name = read_text(at(m, "pname"), "pname");
  g.lemons = read_count(at(m, "lemons"), "lemons");
  g.sugar = read_count(at(m, "sugar"), "sugar");
  g.cups = read_count(at(m, "cups"), "cups");
  g.cash = read_money(at(m, "cash"), "cash");
  const List& glasses = read_list_of(at(m, "glasses_sold"), "glasses_sold", 2);
  g.glasses_sold = {read_count(glasses[0], "glasses_sold[0]"), read_count(glasses[1], "glasses_sold[1]")};
  const List& profits = read_list_of(at(m, "profits"), "profits", 2);
  g.profits = {read_money(profits[0], "profits[0]"), read_money(profits[1], "profits[1]")};
  g.day = read_days(at(m, "day"), "day");
  g.day_list = read_each<std::string>(at(m, "day_list"), "day_list", read_text);
  if (g.day_list.size() != 7) wrong("day_list", "holds " + std::to_string(g.day_list.size()) + " days, not 7");
  // The day change counts on from the saved day, never past the last one.
  if (g.day > last_day) wrong("day", "is " + std::to_string(g.day) + ", past the last day " + std::to_string(last_day));
  g.daily_weather = read_one_of(at(m, "daily_weather"), "daily_weather", weathers);
  g.rain = read_whole_in(at(m, "rain"), "rain", 0, 1);

  const Value& goal = at(m, "goal");
  if (const auto* n = goal.as<std::int64_t>()) {
    if (*n != 0) wrong("goal", "is a whole number other than 0");
  } else {
    const List& l = read_list_of(goal, "goal", 2);
    g.goal = Goal{read_money(l[0], "goal[0]"), read_days(l[1], "goal[1]")};
  }

  const List& sale = read_list(at(m, "sale"), "sale");
  if (!sale.empty()) {
    if (sale.size() != 3) wrong("sale", "holds " + std::to_string(sale.size()) + " elements, not 0 or 3");
    g.sale = Coupon{read_text(sale[0], "sale[0]"), read_money(sale[1], "sale[1]"),
                    read_one_of(sale[2], "sale[2]", item_words)};
  }

  g.event_list = read_each<LocalEvent>(at(m, "event_list"), "event_list", [](const Value& v, const std::string& w) {
    const List& e = read_list_of(v, w, 2);
    return LocalEvent{read_text(e[0], w + "[0]"), read_text(e[1], w + "[1]")};
  });
  if (g.event_list.size() > 1) wrong("event_list", "holds more than one event");

  g.orders = read_entries<Order>(at(m, "orders"), "orders", [](const Value& v, const std::string& w) {
    const List& o = read_list_of(v, w, 4);
    return Order{read_days(o[0], w + "[0]"), read_one_of(o[1], w + "[1]", item_words), read_count(o[2], w + "[2]"),
                 read_cost(o[3], w + "[3]")};
  });
  check_total_quantity(g.orders, "orders");
  g.boards = read_count(at(m, "boards"), "boards");
  g.posters = read_count(at(m, "posters"), "posters");
  g.speedplay = read_whole_in(at(m, "speedplay"), "speedplay", 0, 1);
  g.mode = read_whole_in(at(m, "mode"), "mode", 1, 3);
  g.cart = read_entries<CartItem>(at(m, "cart"), "cart", [](const Value& v, const std::string& w) {
    const List& c = read_list_of(v, w, 3);
    return CartItem{read_one_of(c[0], w + "[0]", item_words), read_count(c[1], w + "[1]"),
                    read_cost(c[2], w + "[2]")};
  });
  check_total_quantity(g.cart, "cart");
  return g;
}

std::string name_from_map(const Map& m) { return read_text(at(m, "pname"), "pname"); }

SavedGame saved_game_of(const Stand& stand, const Tablet& tablet) {
  return SavedGame{.name = stand.name,
                   .lemons = stand.lemons,
                   .sugar = stand.sugar_bags,
                   .cups = stand.cups,
                   .cash = stand.cash,
                   .glasses_sold = stand.glasses_sold,
                   .profits = stand.profits,
                   .day = stand.day,
                   .day_list = tablet.day_list,
                   .daily_weather = weather_word(tablet.daily_weather),
                   .rain = tablet.raining ? 1 : 0,
                   .goal = stand.goal,
                   .sale = tablet.sale,
                   .event_list = tablet.event_list,
                   .orders = tablet.orders,
                   .boards = stand.boards,
                   .posters = stand.posters,
                   .speedplay = stand.speed_play ? 1 : 0,
                   .mode = static_cast<int>(stand.difficulty),
                   .cart = stand.cart};
}

void restore_into(const SavedGame& g, Stand& stand, Tablet& tablet) {
  stand.name = g.name;
  stand.lemons = g.lemons;
  stand.sugar_bags = g.sugar;
  stand.cups = g.cups;
  stand.cash = g.cash;
  stand.glasses_sold = g.glasses_sold;
  stand.profits = g.profits;
  stand.day = g.day;
  tablet.day_list = g.day_list;
  tablet.raining = g.rain == 1;
  tablet.daily_weather = weather_of(g.daily_weather);
  stand.goal = g.goal;
  tablet.sale = g.sale;
  tablet.event_list = g.event_list;
  tablet.orders = g.orders;
  stand.boards = g.boards;
  stand.posters = g.posters;
  stand.speed_play = g.speedplay == 1;
  stand.difficulty = static_cast<Difficulty>(g.mode);
  stand.cart = g.cart;
}

}  // namespace zw
