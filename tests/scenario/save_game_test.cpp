// SPDX-License-Identifier: MIT
// Saving from the tablet, continuing a saved game, and the settings and name
// read at start-up: what the player hears, the files' exact bytes, and what
// happens when a file is damaged or cannot be written.
#include <linux/capability.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "business/day_change.h"
#include "business/selling.h"
#include "screens/fresh_records.h"
#include "screens/save_progress.h"
#include "output/speech.h"
#include "state/files.h"
#include "business/game.h"
#include "state/save_files.h"
#include "state/save_format.h"
#include "state/save_maps.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "You make some notes on the progress that you have made so far on your
// tablet.", wrapped at 70 columns.
const char* notes_start = "You make some notes on the progress that you have made so far on your";

// "80 03 7D" -> the three bytes.
std::string bytes(const std::string& spaced_hex) {
  std::istringstream in(spaced_hex);
  std::string out;
  for (std::string b; in >> b;) out.push_back(static_cast<char>(std::stoi(b, nullptr, 16)));
  return out;
}

// An ASCII text written in full, then stored under its memo number.
std::string text(const std::string& s, int memo) {
  std::string length = {static_cast<char>(s.size()), 0, 0, 0};
  return "\x58" + length + s + bytes("71") + static_cast<char>(memo);
}

// Day 9 of a game with stock, a coupon for poster board, an event, two orders
// and a cart; the name has a letter outside ASCII.
void play_into_day_nine(Stand& stand, Tablet& t) {
  stand.name = "Zoë";
  stand.lemons = 12;
  stand.sugar_bags = 3;
  stand.cups = 300;
  stand.cash = 1735_cents;
  stand.glasses_sold = {4, 70000};
  stand.profits = {150_cents, 12325_cents};
  stand.day = 9;
  t.day_list = {"Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Monday", "Tuesday"};
  t.daily_weather = Weather::cloudy;
  t.raining = true;
  stand.goal = Goal{100_dollars, 30};
  t.sale = Coupon{"25 cents off on arts and crafts", 25_cents, "poster board"};
  t.event_list = {{"The park", "Kite flying contest for kids ages 6 and up!"}};
  t.orders = {{10, "lemons", 24, 480_cents}, {12, "poster board", 2, 150_cents}};
  stand.boards = 1;
  stand.posters = 2;
  stand.speed_play = true;
  stand.difficulty = Difficulty::difficult;
  stand.cart = {{"sugar", 2, 3_dollars}, {"poster board", 1, 75_cents}};
}

// The save file of that game, byte for byte. Memo numbers count the map, the
// lists and the texts in the order they are written; the item words of the
// orders and the cart are fetches of the equal keys (3 "lemons", 4 "sugar")
// and of the first "poster board" (29).
// clang-format off
std::string day_nine_save_file() {
  return bytes("80 03 7D 71 00 28") +
         text("pname", 1) + bytes("58 04 00 00 00 5A 6F C3 AB 71 02") +                      // "Zoë": 4 bytes
         text("lemons", 3) + bytes("4B 0C") +
         text("sugar", 4) + bytes("4B 03") +
         text("cups", 5) + bytes("4D 2C 01") +                                                // 300
         text("cash", 6) + bytes("47 40 31 59 99 99 99 99 9A") +                              // 17.35
         text("glasses_sold", 7) + bytes("5D 71 08 28 4B 04 4A 70 11 01 00 65") +             // 70000
         text("profits", 9) + bytes("5D 71 0A 28 47 3F F8 00 00 00 00 00 00 47 40 5E D0 00 00 00 00 00 65") +
         text("day", 11) + bytes("4B 09") +
         text("day_list", 12) + bytes("5D 71 0D 28") + text("Wednesday", 14) + text("Thursday", 15) +
         text("Friday", 16) + text("Saturday", 17) + text("Sunday", 18) + text("Monday", 19) +
         text("Tuesday", 20) + bytes("65") +
         text("daily_weather", 21) + text("cloudy", 22) +
         text("rain", 23) + bytes("4B 01") +
         text("goal", 24) + bytes("5D 71 19 28 47 40 59 00 00 00 00 00 00 4B 1E 65") +        // 100.0, 30
         text("sale", 26) + bytes("5D 71 1B 28") + text("25 cents off on arts and crafts", 28) +
         bytes("47 3F D0 00 00 00 00 00 00") + text("poster board", 29) + bytes("65") +
         text("event_list", 30) + bytes("5D 71 1F 5D 71 20 28") + text("The park", 33) +
         text("Kite flying contest for kids ages 6 and up!", 34) + bytes("65 61") +          // one event: no mark
         text("orders", 35) + bytes("5D 71 24 28") +
         bytes("5D 71 25 28 4B 0A 68 03 4B 18 47 40 13 33 33 33 33 33 33 65") +              // 10 lemons 24 4.8
         bytes("5D 71 26 28 4B 0C 68 1D 4B 02 47 3F F8 00 00 00 00 00 00 65 65") +           // 12 poster board 2 1.5
         text("boards", 39) + bytes("4B 01") +
         text("posters", 40) + bytes("4B 02") +
         text("speedplay", 41) + bytes("4B 01") +
         text("mode", 42) + bytes("4B 03") +
         text("cart", 43) + bytes("5D 71 2C 28") +
         bytes("5D 71 2D 28 68 04 4B 02 47 40 08 00 00 00 00 00 00 65") +                     // sugar 2 3.0
         bytes("5D 71 2E 28 68 1D 4B 01 47 3F E8 00 00 00 00 00 00 65 65") +                  // poster board 1 0.75
         bytes("75 2E");
}
// clang-format on

class SaveGameTest : public GameTest {
 protected:
  // The log's lines without the date and time in front ("2026-12-15 04:21:36 ").
  // Files a save left in the data folder besides its own.
  std::vector<std::string> temporary_files() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "data")) {
      const std::string name = entry.path().filename().string();
      if (name.find(".new-") != std::string::npos) found.push_back(name);
    }
    return found;
  }
  std::vector<std::string> error_log() const {
    std::vector<std::string> lines;
    std::istringstream in(folder.read("data/Errors.log"));
    for (std::string line; std::getline(in, line);) {
      EXPECT_GT(line.size(), 20u);
      lines.push_back(line.substr(std::min<std::size_t>(20, line.size())));
    }
    return lines;
  }
  // Where in the record the first happening of a kind and text is.
  std::ptrdiff_t position(const std::string& kind, const std::string& text, int x = 0) const {
    for (std::size_t i = 0; i < sp.record.size(); ++i)
      if (sp.record[i].kind == kind && sp.record[i].text == text && sp.record[i].x == x)
        return static_cast<std::ptrdiff_t>(i);
    return -1;
  }
  SavedGame saved_now() const { return saved_game_of(game.stand, game.tablet); }
};

TEST_F(SaveGameTest, SavingSpeaksPlaysWaitsAndWritesTheSaveFileThenTheSettings) {
  play_into_day_nine(game.stand, game.tablet);
  session.change_settings({0.75, std::nullopt, 300, 0.5});
  save_progress(session, game);

  EXPECT_THAT(sp.heard(), ElementsAre(notes_start, "tablet.", "Gamed Saved."));
  auto effects = sp.of_kind("effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].text, "sfx/save.ogg");
  EXPECT_EQ(effects[0].left, 1.0);
  EXPECT_EQ(effects[0].right, 1.0);
  auto sound = position("effect", "sfx/save.ogg", effects[0].x);
  auto wait = position("sleep", "", 500);
  EXPECT_LT(position("reader", notes_start), sound);
  EXPECT_LT(sound, wait);
  EXPECT_LT(wait, position("reader", "Gamed Saved."));

  EXPECT_EQ(folder.read("data/psave"), day_nine_save_file());
  EXPECT_EQ(settings_from_map(decode(folder.read("data/dsave"))), (SavedSettings{0.75, std::nullopt, 300, 0.5}));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/psave.new"));
  EXPECT_THAT(error_log(), IsEmpty());
}

TEST_F(SaveGameTest, PythonReadsTheSaveFileAsTheGameMeantIt) {
  play_into_day_nine(game.stand, game.tablet);
  save_game(session.folders(), session.error_log(), game);
  std::ofstream("read_save.py") << "import json, pickle\n"
                                   "print(json.dumps(pickle.load(open('data/psave', 'rb'))))\n";
  ASSERT_EQ(std::system("timeout 60 python3 read_save.py > read_save.out 2>&1"), 0) << folder.read("read_save.out");
  EXPECT_EQ(folder.read("read_save.out"),
            R"({"pname": "Zo\u00eb", "lemons": 12, "sugar": 3, "cups": 300, "cash": 17.35, )"
            R"("glasses_sold": [4, 70000], "profits": [1.5, 123.25], "day": 9, )"
            R"("day_list": ["Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Monday", "Tuesday"], )"
            R"("daily_weather": "cloudy", "rain": 1, "goal": [100.0, 30], )"
            R"("sale": ["25 cents off on arts and crafts", 0.25, "poster board"], )"
            R"("event_list": [["The park", "Kite flying contest for kids ages 6 and up!"]], )"
            R"("orders": [[10, "lemons", 24, 4.8], [12, "poster board", 2, 1.5]], )"
            R"("boards": 1, "posters": 2, "speedplay": 1, "mode": 3, )"
            R"("cart": [["sugar", 2, 3.0], ["poster board", 1, 0.75]]})"
            "\n");
}

TEST_F(SaveGameTest, ARestoreInANewRunGivesBackEveryFieldAndNothingElse) {
  // A game well under way, and one saved on its first day: no goal drawn
  // yet, no coupon, no event, nothing ordered, an empty cart.
  for (bool under_way : {true, false}) {
    make_fresh_records(session, game);
    if (under_way) play_into_day_nine(game.stand, game.tablet);
    game.tablet.sale.reset();
    if (under_way) game.tablet.sale = Coupon{"$1 discount on sugar", 1_dollars, "sugar"};
    const SavedGame saved = saved_now();
    save_game(session.folders(), session.error_log(), game);
    const std::string file = folder.read("data/psave");

    make_fresh_records(session, game);  // the next launch
    session.remember_for_repeat("Please choose an option.");
    session.change_settings({0.5, 2, 180, 0.25});
    sp.record.clear();
    ASSERT_TRUE(restore_game(session.folders(), session.error_log(), game));

    EXPECT_EQ(saved_now(), saved) << under_way;
    EXPECT_EQ(session.repeat_line().written(), "Please choose an option.");
    EXPECT_EQ(session.settings(), (PlayerSettings{0.5, 2, 180, 0.25}));
    EXPECT_THAT(sp.heard(), IsEmpty());
    // Saved again, the game writes the same bytes.
    save_game(session.folders(), session.error_log(), game);
    EXPECT_EQ(folder.read("data/psave"), file);
  }
}

TEST_F(SaveGameTest, SettingsAreReadByTheLoadingScreenAndEveryNewStand) {
  std::string python_settings;  // as another program writes it: whole-number volumes
  {
    std::ofstream("write.py") << "import pickle, sys\nsys.stdout.buffer.write(pickle.dumps("
                                 "{'tts_settings': [1, 200, 1], 'music_volume': 1}, protocol=3))\n";
    ASSERT_EQ(std::system("timeout 60 python3 write.py > written"), 0);
    python_settings = folder.read("written");
  }
  struct Case {
    std::optional<std::string> file;
    double loading_volume;
    SavedSettings stand_settings;
    std::vector<std::string> log;
  } cases[] = {
      {std::nullopt, 0.25, {0.125, 0, 230, 1.0}, {}},
      {encode(settings_map({0.5, std::nullopt, 300, 0.8})), 0.5, {0.5, std::nullopt, 300, 0.8}, {}},
      {python_settings, 1.0, {1.0, 1, 200, 1.0}, {}},
      {bytes("80 03 7D 99 2E"),
       0.25,
       {0.125, 0, 230, 1.0},
       {"data/dsave is damaged: unknown code (code 0x99 at offset 3); the loading music plays at 0.25",
        "data/dsave is damaged: unknown code (code 0x99 at offset 3); the music volume and speech settings keep "
        "their first values"}},
      {encode({{"music_volume", 0.5}}),
       0.5,
       {0.5, 0, 230, 1.0},
       {"data/dsave: the key \"tts_settings\" is missing; the speech settings keep their first values"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(folder.path() / "data/dsave");
    std::filesystem::remove(folder.path() / "data/Errors.log");
    if (c.file) folder.write("data/dsave", *c.file);
    EXPECT_EQ(loading_music_volume(session.folders(), session.error_log()), c.loading_volume);
    make_fresh_records(session, game);
    EXPECT_EQ(session.settings(), c.stand_settings);
    EXPECT_EQ(error_log(), c.log);
  }
}

TEST_F(SaveGameTest, TheGreetingTakesTheNameFromTheSaveFile) {
  play_into_day_nine(game.stand, game.tablet);
  struct Case {
    std::optional<std::string> file;
    std::optional<std::string> name;
    std::vector<std::string> log;
  } cases[] = {
      {std::nullopt, std::nullopt, {}},
      {day_nine_save_file(), "Zoë", {}},
      {encode({{"pname", "Ana"}}), "Ana", {}},
      {day_nine_save_file().substr(0, 100),
       std::nullopt,
       {"data/psave is damaged: truncated operand (code 0x58 at offset 92); no greeting is spoken"}},
      {encode({{"name", "Ana"}}),
       std::nullopt,
       {"data/psave is damaged: the key \"pname\" is missing; no greeting is spoken"}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(folder.path() / "data/psave");
    std::filesystem::remove(folder.path() / "data/Errors.log");
    if (c.file) folder.write("data/psave", *c.file);
    EXPECT_EQ(saved_name(session.folders(), session.error_log()), c.name);
    EXPECT_EQ(error_log(), c.log);
  }
}

// The day nine save with one value changed.
Map day_nine_with(const std::string& key, const Value& value) {
  Map m = decode(day_nine_save_file());
  for (auto& [k, v] : m)
    if (k == key) v = value;
  return m;
}

TEST_F(SaveGameTest, ADamagedSaveIsRefusedAndLeavesTheRecordsAlone) {
  const Map wrong_mode = day_nine_with("mode", 9);
  // Negative posters once crashed the selling day's advertising draw.
  const Map negative_posters = day_nine_with("posters", -4);
  // A cart entry that paid the player a trillion dollars at the checkout.
  const Map negative_cost = day_nine_with("cart", List{List{"cups", 10, -1e12}});
  // A cart whose worth overflowed, and deliveries that held the day change for minutes.
  const Map overflowing_cart = day_nine_with("cart", List(95'000, Value(List{"cups", 1, 1e12})));
  const Map endless_deliveries = day_nine_with("orders", List(100'000, Value(List{10, "cups", 1, 0.01})));
  struct Case {
    std::string file;
    std::string log;
  } cases[] = {
      {day_nine_save_file().substr(0, 500),
       "data/psave is damaged: truncated operand (code 0x58 at offset 485); the saved game was not restored"},
      {encode(wrong_mode), "data/psave is damaged: mode is 9, not 1 to 3; the saved game was not restored"},
      {encode(negative_posters),
       "data/psave is damaged: posters is -4, not 0 to 100000000; the saved game was not restored"},
      {"", "data/psave is damaged: the file is empty; the saved game was not restored"},
      {encode(negative_cost),
       "data/psave is damaged: cart[0][2] is a negative amount; the saved game was not restored"},
      {encode(overflowing_cart),
       "data/psave is damaged: cart holds 95000 entries, more than the 1000 of a full cart; the saved game was not "
       "restored"},
      {encode(endless_deliveries),
       "data/psave is damaged: orders holds 100000 entries, more than the 1000 of a full cart; the saved game was "
       "not restored"},
  };
  const SavedGame before = saved_now();
  for (const auto& c : cases) {
    std::filesystem::remove(folder.path() / "data/Errors.log");
    folder.write("data/psave", c.file);
    EXPECT_FALSE(restore_game(session.folders(), session.error_log(), game));
    EXPECT_EQ(saved_now(), before);
    EXPECT_THAT(error_log(), ElementsAre(c.log));
  }
  // A save file that is there but cannot be read.
  std::filesystem::remove(folder.path() / "data/psave");
  std::filesystem::create_directory(folder.path() / "data/psave");
  std::filesystem::remove(folder.path() / "data/Errors.log");
  EXPECT_FALSE(restore_game(session.folders(), session.error_log(), game));
  EXPECT_THAT(error_log(),
              ElementsAre("data/psave could not be read: it is not a regular file; the saved game was not restored"));
  EXPECT_THAT(sp.heard(), IsEmpty());
}

// Cash and profits at the largest amount a game holds: a day sold and a day
// ended take more in, the game is saved, and the save is read back and played
// on. (The cash once passed the bound and the next start lost the game.)
TEST_F(SaveGameTest, AGameAtTheLargestAmountSellsSavesAndContinues) {
  // The lowest of every draw: a few customers who like the lemonade, a
  // cloudy day without rain or a coupon.
  struct Lowest final : RandomSource {
    int between(int a, int) override { return a; }
  } random;
  play_into_day_nine(game.stand, game.tablet);
  game.stand.cart.clear();
  game.tablet.orders.clear();
  game.tablet.raining = false;
  game.stand.cash = largest_amount - 1_cents;
  game.stand.profits = {0_cents, largest_amount - 1_cents};
  game.stand.goal = Goal{largest_amount, 30};  // met in cash, never passed in profit: the game goes on

  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    const OpenedStand opened = open_stand(game, SellingPlan{"The park", 4, 3, 2_dollars}, random);
    ASSERT_EQ(opened.refusal, SetUpRefusal::none);
    EXPECT_GT(sell_the_day(game, opened.day, random).day.sold, 0);
    EXPECT_EQ(game.stand.cash, largest_amount);
    ASSERT_TRUE(save_game(session.folders(), session.error_log(), game));
    const SavedGame saved = saved_now();

    make_fresh_records(session, game);  // the next launch
    ASSERT_TRUE(restore_game(session.folders(), session.error_log(), game));
    EXPECT_EQ(saved_now(), saved);
    EXPECT_EQ(end_the_day(game, random).outcome, Outcome::goes_on);
    EXPECT_EQ(game.stand.profits.overall, largest_amount);
    ASSERT_TRUE(save_game(session.folders(), session.error_log(), game));
    ASSERT_TRUE(restore_game(session.folders(), session.error_log(), game));
    game.stand.lemons = 12, game.stand.sugar_bags = 3, game.stand.cups = 300;  // stock for the next day
  }
  EXPECT_THAT(error_log(), IsEmpty());
}

// A game holding what no save can keep (the totals of a very rich game can
// pass the largest count) is not saved: the save already there stays, to be
// continued, rather than be replaced by one the next start would refuse.
TEST_F(SaveGameTest, AGameNoSaveCanHoldLeavesTheOldSave) {
  play_into_day_nine(game.stand, game.tablet);
  folder.write("data/psave", day_nine_save_file());
  game.stand.glasses_sold.overall = largest_count + 1;
  save_progress(session, game);
  EXPECT_THAT(sp.heard(), ElementsAre(notes_start, "tablet.", "Your progress could not be saved."));
  EXPECT_EQ(folder.read("data/psave"), day_nine_save_file());
  EXPECT_THAT(error_log(), ElementsAre("data/psave would be damaged: glasses_sold[1] is 100000001, not 0 to "
                                       "100000000; the game was not saved"));
  EXPECT_THAT(temporary_files(), IsEmpty());
}

TEST_F(SaveGameTest, AFileThatCannotBeWrittenIsLoggedAndTheOldOneStays) {
  play_into_day_nine(game.stand, game.tablet);
  // A folder in the save file's place takes no file by that name.
  std::filesystem::create_directory(folder.path() / "data/psave");
  folder.write("data/psave/kept", "the old save");
  folder.write("data/dsave", "the old settings");
  save_progress(session, game);
  EXPECT_THAT(sp.heard(), ElementsAre(notes_start, "tablet.", "Your progress could not be saved."));
  auto effects = sp.of_kind("effect");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[1].text, "sfx/error.ogg");
  EXPECT_EQ(folder.read("data/psave/kept"), "the old save");
  EXPECT_EQ(folder.read("data/dsave"), "the old settings");
  EXPECT_THAT(error_log(), ElementsAre("data/psave could not be written: Is a directory; the game was not saved"));
  EXPECT_THAT(temporary_files(), IsEmpty());

  std::filesystem::remove_all(folder.path() / "data/psave");
  std::filesystem::remove(folder.path() / "data/dsave");
  std::filesystem::create_directory(folder.path() / "data/dsave");
  folder.write("data/dsave/kept", "the old settings");
  std::filesystem::remove(folder.path() / "data/Errors.log");
  sp.record.clear();
  save_progress(session, game);
  EXPECT_THAT(sp.heard(), ElementsAre(notes_start, "tablet.", "Gamed Saved."));
  EXPECT_EQ(folder.read("data/psave"), day_nine_save_file());
  EXPECT_EQ(folder.read("data/dsave/kept"), "the old settings");
  EXPECT_THAT(error_log(), ElementsAre("data/dsave could not be written: Is a directory; the settings were not saved"));
  EXPECT_THAT(temporary_files(), IsEmpty());
  // The save file alone: written quietly, the outcome handed back.
  sp.record.clear();
  EXPECT_TRUE(save_game(session.folders(), session.error_log(), game));
  std::filesystem::remove(folder.path() / "data/psave");
  std::filesystem::create_directory(folder.path() / "data/psave");
  EXPECT_FALSE(save_game(session.folders(), session.error_log(), game));
  EXPECT_TRUE(sp.record.empty());
}

// A settings file edited by hand with a rate no option gives: the rate is
// brought to the slowest the options allow, everything else stays, and the
// log says what was corrected, once.
TEST_F(SaveGameTest, ASettingsFileWithAStrangeRateKeepsTheRestAndSaysWhatWasCorrected) {
  folder.write("data/dsave", encode(settings_map(PlayerSettings{0.75, std::nullopt, 0, 0.5})));
  EXPECT_EQ(loading_music_volume(session.folders(), session.error_log()), 0.75);
  PlayerSettings read;
  read_settings_into(session.folders(), session.error_log(), read);
  EXPECT_EQ(read, (PlayerSettings{0.75, std::nullopt, 50, 0.5}));
  EXPECT_THAT(error_log(), ElementsAre("data/dsave: tts_settings[1] was 0, outside 50 to 100000000; it is taken as 50"));
}

// A settings file edited by hand or by another program, with one value that
// no option gives: that value alone takes its first value (or is brought
// into range), the log names it, and every other setting is kept, so a
// player who turned self-voicing off keeps it off. Only a file that holds no
// settings at all is set aside whole.
TEST_F(SaveGameTest, ASettingsFileWithOneBadValueLosesOnlyThatValue) {
  struct Case {
    const char* python;  // the file's content, as Python writes it
    PlayerSettings read;       // self-voicing stays off unless the voice itself is bad
    const char* logged;
  } cases[] = {
      {"{'music_volume': 'loud', 'tts_settings': [None, 300, 0.8]}", {0.125, std::nullopt, 300, 0.8},
       "data/dsave: music_volume is not a number; it is taken as 0.125"},
      {"{'music_volume': float('nan'), 'tts_settings': [None, 300, 0.8]}", {0.125, std::nullopt, 300, 0.8},
       "data/dsave: music_volume is not a finite number; it is taken as 0.125"},
      {"{'music_volume': 3, 'tts_settings': [None, 300, 0.8]}", {1.0, std::nullopt, 300, 0.8},
       "data/dsave: music_volume was 3, outside 0 to 1; it is taken as 1"},
      {"{'tts_settings': [None, 300, 0.8]}", {0.125, std::nullopt, 300, 0.8},
       "data/dsave: the key \"music_volume\" is missing; it is taken as 0.125"},
      {"{'music_volume': 0.5, 'tts_settings': ['Alex', 300, 0.8]}", {0.5, 0, 300, 0.8},
       "data/dsave: tts_settings[0] is neither a whole number nor no value; it is taken as 0"},
      {"{'music_volume': 0.5, 'tts_settings': [-2, 300, 0.8]}", {0.5, 0, 300, 0.8},
       "data/dsave: tts_settings[0] is -2, not 0 to 2147483647; it is taken as 0"},
      {"{'music_volume': 0.5, 'tts_settings': [None, '300', 0.8]}", {0.5, std::nullopt, 230, 0.8},
       "data/dsave: tts_settings[1] is not a whole number; it is taken as 230"},
      {"{'music_volume': 0.5, 'tts_settings': [None, 1e300, 0.8]}", {0.5, std::nullopt, 100000000, 0.8},
       "data/dsave: tts_settings[1] was 1e+300, outside 50 to 100000000; it is taken as 100000000"},
      {"{'music_volume': 0.5, 'tts_settings': [None, 10**30, 0.8]}", {0.5, std::nullopt, 100000000, 0.8},
       "data/dsave: tts_settings[1] was 1e+30, outside 50 to 100000000; it is taken as 100000000"},
      {"{'music_volume': 0.5, 'tts_settings': [None, float('inf'), 0.8]}", {0.5, std::nullopt, 230, 0.8},
       "data/dsave: tts_settings[1] is not a finite number; it is taken as 230"},
      {"{'music_volume': 0.5, 'tts_settings': [None, 300, float('nan')]}", {0.5, std::nullopt, 300, 1.0},
       "data/dsave: tts_settings[2] is not a finite number; it is taken as 1"},
      {"{'music_volume': 0.5, 'tts_settings': [None, 300, 'loud']}", {0.5, std::nullopt, 300, 1.0},
       "data/dsave: tts_settings[2] is not a number; it is taken as 1"},
      {"{'music_volume': 0.5, 'tts_settings': [None, 300]}", {0.5, 0, 230, 1.0},
       "data/dsave: tts_settings holds 2 elements, not 3; the speech settings keep their first values"},
      {"{'pname': 'Ana'}", {0.125, 0, 230, 1.0},
       "data/dsave is damaged: it holds neither \"music_volume\" nor \"tts_settings\"; the music volume and "
       "speech settings keep their first values"},
      {"[0.5, [None, 300, 0.8]]", {0.125, 0, 230, 1.0},
       "data/dsave is damaged: the content is not a map (code 0x2E at offset 34); the music volume and speech "
       "settings keep their first values"},
  };
  {
    std::ofstream script("write.py");
    script << "import pickle\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
      script << "open('settings" << i << "', 'wb').write(pickle.dumps(" << cases[i].python << ", protocol=3))\n";
  }
  ASSERT_EQ(std::system("timeout 60 python3 write.py"), 0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.python);
    std::filesystem::remove(folder.path() / "data/Errors.log");
    folder.write("data/dsave", folder.read("settings" + std::to_string(i)));
    make_fresh_records(session, game);
    EXPECT_EQ(session.settings(), c.read);
    EXPECT_THAT(error_log(), ElementsAre(c.logged));
  }
}

// The copies that saves killed part-way left behind are cleared by the next
// save; names that are not a save's own copy stay.
TEST_F(SaveGameTest, ASaveClearsTheCopiesThatKilledSavesLeftBehind) {
  const auto data = folder.path() / "data";
  for (const char* name : {"psave.new-Ab12Cd", "psave.new-000000", "dsave.new-x9Y8z7", "psave.new-Ab12",
                           "psave.new-Ab12Cd.txt", "psave.new-Ab-2Cd", "notes.new-Ab12Cd"})
    folder.write("data/" + std::string(name), "left behind");
  save_progress(session, game);
  EXPECT_THAT(temporary_files(), ::testing::UnorderedElementsAre("psave.new-Ab12", "psave.new-Ab12Cd.txt",
                                                                 "psave.new-Ab-2Cd", "notes.new-Ab12Cd"));
  EXPECT_EQ(folder.read("data/psave"), encode(game_map(saved_now())));
}

// A link planted beside the save, at a name a new save could be written
// under, leads nowhere: the save never writes through a link, and never into
// a file that is already there, but puts a new one in its place.
TEST_F(SaveGameTest, ASaveNeverWritesThroughALinkPlantedBesideIt) {
  play_into_day_nine(game.stand, game.tablet);
  const auto data = folder.path() / "data";
  folder.write("someone else's file", "not the player's");
  for (const char* name : {"psave.new", "dsave.new", "psave.tmp"})
    std::filesystem::create_symlink(folder.path() / "someone else's file", data / name);
  folder.write("data/psave", "the old save");
  std::filesystem::create_hard_link(data / "psave", folder.path() / "another name of the old save");

  save_progress(session, game);
  EXPECT_THAT(sp.heard(), ElementsAre(notes_start, "tablet.", "Gamed Saved."));
  EXPECT_EQ(folder.read("someone else's file"), "not the player's");
  EXPECT_EQ(folder.read("another name of the old save"), "the old save");
  EXPECT_EQ(folder.read("data/psave"), day_nine_save_file());
  EXPECT_FALSE(std::filesystem::is_symlink(data / "psave"));
  EXPECT_THAT(temporary_files(), IsEmpty());
}

// An account that may write anywhere (root) writes into a read-only folder
// all the same. For its lifetime this sets that power aside, as a player's
// own account lacks it; it comes back afterwards.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) lowered[cap / 32].effective &= ~(1u << (cap % 32));
    syscall(SYS_capset, &header_, lowered);
  }
  ~WithoutPermissionOverride() { syscall(SYS_capset, &header_, saved_); }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

// Whether a new file can be made in the folder.
bool can_create_in(const std::filesystem::path& folder) {
  const auto probe = folder / "probe";
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  ::close(fd);
  std::filesystem::remove(probe);
  return true;
}

// The disk refuses the save or the settings in the ways a player's machine
// can: the data folder turned read-only, the disk full. The old files stay as
// they were, the player hears that the game was not saved, the log says why,
// and the game goes on.
TEST_F(SaveGameTest, ASaveTheDiskRefusesLeavesTheOldFilesAndTheGameGoesOn) {
  play_into_day_nine(game.stand, game.tablet);
  const auto data = folder.path() / "data";
  rlimit saved_file_size{};
  int saved_stderr = -1, stderr_pipe = -1;
  struct Case {
    std::string name;
    std::function<bool()> refuse;  // false: this machine cannot refuse that way
    std::function<void()> undo;
    std::string reason;
  } cases[] = {
      {"read-only data folder",
       [&] {
         std::filesystem::permissions(data, std::filesystem::perms::owner_all, std::filesystem::perm_options::remove);
         std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                      std::filesystem::perm_options::add);
         return !can_create_in(data);
       },
       [&] { std::filesystem::permissions(data, std::filesystem::perms::owner_all, std::filesystem::perm_options::add); },
       "Permission denied"},
      // No full filesystem can be made here without mounting one; a limit
      // on the size of the files the game may write refuses each write as a
      // full disk does. The log and the transcript are already past the
      // limit, so their lines go whole to standard error, a pipe here (a
      // pipe knows no file size).
      {"file size limit",
       [&] {
         folder.write("data/Errors.log", std::string(100, '-') + "\n");
         folder.write("data/text output.txt", std::string(100, '-') + "\n");
         int ends[2];
         if (pipe(ends) != 0) return false;
         stderr_pipe = ends[0];
         saved_stderr = dup(STDERR_FILENO);
         dup2(ends[1], STDERR_FILENO);
         close(ends[1]);
         std::signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &saved_file_size);
         rlimit small = saved_file_size;
         small.rlim_cur = 64;
         setrlimit(RLIMIT_FSIZE, &small);
         return true;
       },
       [&] {
         setrlimit(RLIMIT_FSIZE, &saved_file_size);
         std::signal(SIGXFSZ, SIG_DFL);
         std::cerr.flush();
         dup2(saved_stderr, STDERR_FILENO);
         close(saved_stderr);
         std::string said;
         char chunk[4096];
         for (ssize_t n; (n = read(stderr_pipe, chunk, sizeof chunk)) > 0;) said.append(chunk, static_cast<std::size_t>(n));
         close(stderr_pipe);
         // What went to standard error, as the log would have held it.
         std::istringstream lines(said);
         std::string logged;
         for (std::string line; std::getline(lines, line);)
           if (line.find("could not be written") != std::string::npos) logged += line + "\n";
         folder.write("data/Errors.log", logged);
       },
       "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write("data/psave", "the old save");
    folder.write("data/dsave", "the old settings");
    folder.write("data/Errors.log", "");  // both are there in a game under way
    folder.write("data/text output.txt", "");
    sp.record.clear();
    {
      WithoutPermissionOverride as_a_player;
      if (!c.refuse()) {
        c.undo();
        std::printf("skipped: this account writes into read-only folders\n");
        continue;
      }
      save_progress(session, game);
      save_settings(session.folders(), session.error_log(), session.settings());  // as after a visit to the options
      speak_lines(session, std::string("The game goes on."));
      c.undo();
    }
    EXPECT_THAT(sp.heard(), ElementsAre(notes_start, "tablet.", "Your progress could not be saved.", "The game goes on."));
    EXPECT_EQ(folder.read("data/psave"), "the old save");
    EXPECT_EQ(folder.read("data/dsave"), "the old settings");
    EXPECT_THAT(temporary_files(), IsEmpty());
    EXPECT_THAT(error_log(), ElementsAre("data/psave could not be written: " + c.reason + "; the game was not saved",
                                         "data/dsave could not be written: " + c.reason + "; the settings were not saved"));
  }
}

// The data folder removed while the game runs: nothing is left to keep, and
// no log to write in, but the player hears that the game was not saved and
// plays on.
TEST_F(SaveGameTest, ASaveWithTheDataFolderGoneIsToldAndTheGameGoesOn) {
  play_into_day_nine(game.stand, game.tablet);
  std::filesystem::remove_all(folder.path() / "data");
  save_progress(session, game);
  speak_lines(session, std::string("The game goes on."));
  EXPECT_THAT(sp.heard(), ElementsAre(notes_start, "tablet.", "Your progress could not be saved.", "The game goes on."));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
}

}  // namespace
}  // namespace zw::test
