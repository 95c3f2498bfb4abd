// SPDX-License-Identifier: MIT
// Key storms: a seeded random player mashes the keyboard from the title on,
// through every screen, for 100,000 keys a seed. After every key the records
// hold values in their ranges and the stack is no deeper than a bound; the
// program ends only through the farewell (and then starts again); no
// exception gets out. A failing seed prints its keys so it can be replayed:
// the keys depend only on the seed (ZW_STORM_SEEDS=7 ZW_STORM_KEYS=n reruns
// seed 7 for its first n keys).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "input/transitions.h"
#include "shell/startup.h"
#include "business/game.h"
#include "support/build_paths.h"
#include "support/game_fixture.h"
#include "support/long_game.h"

namespace zw::test {
namespace {

constexpr int keys_per_seed = 100'000;
const std::vector<unsigned> default_seeds = {1, 2, 3, 4, 5};

// No screen of the game nests deeper than this while it waits for a key;
// a screen that called its way back up instead of leaving would.
constexpr std::ptrdiff_t deepest_stack = 64 * 1024;

// One key of the storm, with the name it is printed under for a replay.
struct StormKey {
  Event event;
  std::string name;
};

class RandomKeyboard {
 public:
  explicit RandomKeyboard(unsigned seed) : rng_(seed) {}

  StormKey next() {
    if (planned_.empty() && pick(0, 99) < 3) plan_an_answer();
    if (!planned_.empty()) {
      StormKey k = planned_.front();
      planned_.pop_front();
      return k;
    }
    switch (kind_(rng_)) {
      case 0: {
        char c = static_cast<char>('a' + pick(0, 25));
        if (pick(0, 3) == 0) c = static_cast<char>(c - 'a' + 'A');
        return {ev::letter(c), std::string(1, c)};
      }
      case 1: {
        char c = static_cast<char>('0' + pick(0, 9));
        return {ev::letter(c), std::string(1, c)};
      }
      case 2: {
        static const std::string signs = ".,-+$!?'/";
        char c = signs[static_cast<std::size_t>(pick(0, static_cast<int>(signs.size()) - 1))];
        return {ev::key(c, std::string(1, c)), std::string(1, c)};
      }
      case 3: {
        static const int arrows[] = {key::up, key::down, key::left, key::right};
        static const char* names[] = {"<up>", "<down>", "<left>", "<right>"};
        int i = pick(0, 3);
        return {ev::key(arrows[i]), names[i]};
      }
      case 4: {
        int n = pick(0, 10);
        if (n == 10) return {ev::key(key::kp_enter), "<kp_enter>"};
        return {ev::key(key::kp_0 + n, std::to_string(n)), "<kp_" + std::to_string(n) + ">"};
      }
      case 5: return {ev::enter(), "<return>"};
      case 6: return {ev::space(), "<space>"};
      case 7: return {ev::escape(), "<escape>"};
      case 8: return {ev::key(key::backspace), "<backspace>"};
      case 9: return {ev::key(key::f1), "<f1>"};
      case 10: return {ev::key(key::f2), "<f2>"};
      default: return {ev::key(key::f4), "<f4>"};
    }
  }

 private:
  // Now and then a run of keys as a player answers a box: a number of one
  // to four digits, Return, and Y for "Yes"; without them the boxes that ask
  // for an amount of 100 or more would hold a storm for good.
  void plan_an_answer() {
    const int digits = pick(1, 4);
    for (int i = 0; i < digits; ++i) {
      char c = static_cast<char>('0' + pick(i == 0 ? 1 : 0, 9));
      planned_.push_back({ev::letter(c), std::string(1, c)});
    }
    planned_.push_back({ev::enter(), "<return>"});
    planned_.push_back({ev::letter('y'), "y"});
  }

  int pick(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  std::deque<StormKey> planned_;
  std::mt19937 rng_;
  // Weights per kind: mostly what moves through menus and boxes, letters and
  // digits for names, amounts and first letters, F4 only now and then.
  std::discrete_distribution<int> kind_{30, 12, 6, 16, 6, 10, 6, 5, 4, 2, 2, 0.05};
};

// The screens a storm should reach, each known by a line it speaks.
const std::vector<std::pair<std::string, std::string>> screens = {
    {"start menu", "Please choose an option."},
    {"entry box", "What is your name?"},
    {"main menu", "Select an available option."},
    {"tablet", "You activate your tablet computer."},
    {"shop", "What do you wish to buy? You can also edit your shopping cart here."},
    {"cart editing", "Select an item to remove."},
    {"checkout", "Select your shipping method."},
    {"selling set-up", "Where in town do you wish to do business today?"},
    {"selling day", "it's time to sell some lemonade!"},
    {"advertising", "Check how many advertising posters I have out now"},
    {"inventory", "You have the following items in your inventory:"},
    {"options", "Set speed play mode"},
    {"music volume loop", "Use the up and down keys to adjust the music volume."},
    {"speech rate or volume loop", "Use the up and down keys to adjust the TTS engine's"},
};

bool is_item_word(const std::string& s) {
  return s == "lemons" || s == "sugar" || s == "cups" || s == "poster board";
}
bool is_money(Cents amount) { return amount >= 0_cents && amount <= largest_amount; }

// What is out of range in the records and the player's settings, or "" when
// everything is in range.
std::string out_of_range(const Game& game, const PlayerSettings& settings, const ScriptedPlatform& sp) {
  const Stand& stand = game.stand;
  const Tablet& t = game.tablet;
  std::ostringstream why;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) why << what << "; ";
  };
  check(stand.day >= 1 && stand.day <= last_day, "day " + std::to_string(stand.day));
  check(is_money(stand.cash), "cash " + std::to_string(stand.cash.count()));
  // A selling day may leave up to a gallon's worth owing, and counts the
  // sugar in cups while it lasts.
  for (auto [name, stock] : {std::pair{"lemons", stand.lemons}, {"sugar", stand.sugar_bags}, {"cups", stand.cups}})
    check(stock > -1'000'000 && stock < 10'000'000, std::string(name) + " " + std::to_string(stock));
  check(stand.boards >= 0 && stand.boards < 10'000'000, "boards " + std::to_string(stand.boards));
  check(stand.posters >= 0 && stand.posters <= largest_count, "posters " + std::to_string(stand.posters));
  check(stand.glasses_sold.today >= 0 && stand.glasses_sold.overall >= 0, "glasses sold");
  check(is_money(stand.profits.today) && is_money(stand.profits.overall), "profits");
  const int difficulty = static_cast<int>(stand.difficulty);
  check(difficulty >= 1 && difficulty <= 3, "difficulty " + std::to_string(difficulty));
  check(settings.music_volume >= 0.0 && settings.music_volume <= 1.0, "music volume");
  check(settings.speaking_rate >= 50 && settings.speaking_rate < 10'000'000, "speaking rate");
  check(settings.speech_volume >= 0.0 && settings.speech_volume <= 1.0, "speaking volume");
  check(!settings.voice || (*settings.voice >= 0 && *settings.voice < static_cast<int>(sp.voices.size())), "voice");
  for (const CartItem& c : stand.cart)
    check(is_item_word(c.item) && c.quantity > 0 && is_money(c.cost) && c.cost > 0_cents, "cart entry " + c.item);
  for (const Order& o : t.orders)
    check(is_item_word(o.item) && o.quantity > 0 && is_money(o.cost) && o.arrival_day > stand.day - 1 &&
              o.arrival_day <= stand.day + 2,
          "order " + o.item);
  check(t.day_list.size() == 7, "day list");
  check(t.event_list.size() <= 1, "events");
  return why.str();
}

class KeyStorm {
 public:
  explicit KeyStorm(unsigned seed) : seed_(seed), keyboard_(seed) {}

  // Plays the storm; gives the first fault found, or "" when none.
  std::string run(int keys, ScratchFolder& folder) {
    folder.write("sfx.zip", "");
    sp_.when_script_runs_out = [this, keys] { after_key(keys); };
    FreshSession fresh_session(sp_);
    session_ = &fresh_session.session;
    base_ = __builtin_frame_address(0);
    while (fault_.empty() && static_cast<int>(sent_.size()) < keys) {
      try {
        const int status = play_game(fresh_session.session, game_);
        collect_heard();
        ++farewells_;
        if (status != 0)
          fault_ = "the game ended with status " + std::to_string(status) + ": " + folder.read("data/Errors.log");
        else if (heard_.empty() || heard_.back() != "See you next time.")
          fault_ = "the program ended without the farewell";
      } catch (const ScriptEnded&) {
        // the storm's keys are spent, or a fault stopped it
      } catch (const GoToMainMenu&) {
        fault_ = "going to the main menu escaped from the game";
      } catch (const std::exception& e) {
        fault_ = std::string("an exception escaped: ") + e.what();
      } catch (...) {
        fault_ = "an unknown exception escaped";
      }
      collect_heard();
    }
    sp_.when_script_runs_out = nullptr;
    session_ = nullptr;
    if (fault_.empty() && !folder.read("data/Errors.log").empty())
      fault_ = "the error log was written: " + folder.read("data/Errors.log");
    return fault_;
  }

  std::size_t keys_sent() const { return sent_.size(); }
  int farewells() const { return farewells_; }
  std::ptrdiff_t deepest() const { return deepest_; }
  const std::map<std::string, int>& reached() const { return reached_; }

  // Prints the replay: the seed, the keys sent up to the fault (the whole
  // list, one a line, in a file; the last ones here) and the last lines heard.
  void print_replay() const {
    const std::string file = build_folder().string() + "/storm-seed-" + std::to_string(seed_) + ".keys";
    std::ofstream out(file);
    for (const auto& k : sent_) out << k << '\n';
    std::printf("seed %u: %zu keys sent, every one in %s; the last ones:\n", seed_, sent_.size(), file.c_str());
    for (std::size_t i = sent_.size() > 80 ? sent_.size() - 80 : 0; i < sent_.size(); ++i)
      std::printf("%s ", sent_[i].c_str());
    std::printf("\nreplay: ZW_STORM_SEEDS=%u ZW_STORM_KEYS=%zu\nlast lines heard:\n", seed_, sent_.size());
    for (const auto& line : last_lines_) std::printf("  | %s\n", line.c_str());
  }

 private:
  // Every line heard since the last key is taken from the record, which is
  // then emptied so a long storm keeps its memory flat.
  void collect_heard() {
    heard_.clear();
    for (const Happening& h : sp_.record)
      if (h.kind == "speak" || h.kind == "reader") heard_.push_back(h.text);
    sp_.record.clear();
    for (const auto& line : heard_) {
      for (const auto& [screen, marker] : screens)
        if (line.find(marker) != std::string::npos) ++reached_[screen];
      last_lines_.push_back(line);
      if (last_lines_.size() > 30) last_lines_.erase(last_lines_.begin());
    }
  }

  // The game waits for the next key: the last one has done its work.
  // Returning without a key ends the script.
  void after_key(int keys) {
    collect_heard();
    if (!fault_.empty()) return;
    const std::ptrdiff_t depth = stack_bytes_below(base_);
    deepest_ = std::max(deepest_, depth);
    if (depth > deepest_stack) fault_ = "the stack is " + std::to_string(depth) + " bytes deep";
    if (std::string why = out_of_range(game_, session_->settings(), sp_); !why.empty()) fault_ = "out of range: " + why;
    if (!fault_.empty() || static_cast<int>(sent_.size()) >= keys) return;
    StormKey k = keyboard_.next();
    sent_.push_back(k.name);
    sp_.press(k.event);
  }

  unsigned seed_;
  RandomKeyboard keyboard_;
  ScriptedPlatform sp_;
  Game game_;
  const Session* session_ = nullptr;  // the storm's, while it runs
  const void* base_ = nullptr;
  std::vector<std::string> sent_;
  std::vector<std::string> heard_;
  std::vector<std::string> last_lines_;
  std::map<std::string, int> reached_;
  std::string fault_;
  int farewells_ = 0;
  std::ptrdiff_t deepest_ = 0;
};

std::vector<unsigned> storm_seeds() {
  const char* chosen = std::getenv("ZW_STORM_SEEDS");
  if (!chosen) return default_seeds;
  std::vector<unsigned> seeds;
  std::istringstream in(chosen);
  for (unsigned s; in >> s;) seeds.push_back(s);
  return seeds;
}

int storm_keys() {
  const char* chosen = std::getenv("ZW_STORM_KEYS");
  return chosen ? std::atoi(chosen) : keys_per_seed;
}

TEST(KeyStorm, EveryScreenHoldsUpUnderRandomKeys) {
  std::map<std::string, int> reached;
  for (unsigned seed : storm_seeds()) {
    ScratchFolder folder;
    KeyStorm storm(seed);
    const std::string fault = storm.run(storm_keys(), folder);
    std::printf("seed %u: %zu keys, %d farewells, deepest wait %td bytes of stack\n", seed, storm.keys_sent(),
                storm.farewells(), storm.deepest());
    if (!fault.empty()) {
      ADD_FAILURE() << "seed " << seed << ": " << fault;
      storm.print_replay();
    } else if (std::getenv("ZW_STORM_SHOW")) {
      storm.print_replay();
    }
    for (const auto& [screen, times] : storm.reached()) reached[screen] += times;
  }
  // The storm is worth only as much as the screens it reaches.
  const bool chosen_seeds = std::getenv("ZW_STORM_SEEDS") != nullptr;
  for (const auto& [screen, marker] : screens) {
    if (!chosen_seeds) {
      EXPECT_GT(reached[screen], 0) << "no storm reached the " << screen;
    }
    std::printf("  %-28s reached %d times\n", screen.c_str(), reached[screen]);
  }
}

}  // namespace
}  // namespace zw::test
