// SPDX-License-Identifier: MIT
// The byte format of the save and settings files: the writer's exact bytes,
// the encodings the reader takes, the inputs it refuses, and a write that is
// killed half-way.
#include "state/save_format.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "state/files.h"
#include "state/save_files.h"
#include "state/save_maps.h"
#include "support/game_fixture.h"

namespace zw {
namespace {

using ::testing::HasSubstr;

// "80 03 7D" -> the three bytes.
std::string bytes(const std::string& spaced_hex) {
  std::istringstream in(spaced_hex);
  std::string out;
  for (std::string b; in >> b;) out.push_back(static_cast<char>(std::stoi(b, nullptr, 16)));
  return out;
}

// Runs a small Python script in the current folder and gives what it printed.
std::string python(const std::string& script) {
  std::ofstream("oracle.py") << script;
  std::string command = "timeout 60 python3 oracle.py > oracle.out 2>&1";
  int status = std::system(command.c_str());
  std::ifstream in("oracle.out");
  std::stringstream out;
  out << in.rdbuf();
  EXPECT_EQ(status, 0) << out.str();
  return out.str();
}

void write_file(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary) << content;
}

std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string example_settings =
    "80 03 7D 71 00 28 "
    "58 0C 00 00 00 6D 75 73 69 63 5F 76 6F 6C 75 6D 65 71 01 "
    "47 3F C0 00 00 00 00 00 00 "
    "58 0C 00 00 00 74 74 73 5F 73 65 74 74 69 6E 67 73 71 02 "
    "5D 71 03 28 ";
const std::string example_settings_end = "4B E6 47 3F F0 00 00 00 00 00 00 65 75 2E";

TEST(SettingsFile, IsWrittenAndReadByteForByte) {
  SavedSettings speaking;
  SavedSettings quiet;
  quiet.voice.reset();
  struct Case {
    SavedSettings settings;
    std::string file;
    std::size_t size;
  } cases[] = {
      {speaking, example_settings + "4B 00 " + example_settings_end, 73},
      {quiet, example_settings + "4E " + example_settings_end, 72},
  };
  for (const auto& c : cases) {
    std::string file = bytes(c.file);
    EXPECT_EQ(file.size(), c.size);
    EXPECT_EQ(encode(settings_map(c.settings)), file);
    EXPECT_EQ(settings_from_map(decode(file)), c.settings);
  }
}

TEST(ByteFormat, WriterMakesTheBytesPythonMakes) {
  test::ScratchFolder folder;
  List long_list, longest_list;
  for (int i = 0; i < 1001; ++i) long_list.emplace_back(i);
  for (int i = 0; i < 2500; ++i) longest_list.emplace_back(i % 7 == 0 ? Value("seven") : Value(i * 1.5));
  // 300 keys, each value the same text as its key: memo numbers beyond 255,
  // and fetches with the long code.
  Map many_keys;
  for (int i = 0; i < 300; ++i) many_keys.emplace_back("k" + std::to_string(i), "k" + std::to_string(i));
  Map numbers = {{"n", List{0, 255, 256, 65535, 65536, -1, -256, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max(), std::int64_t{1} << 31,
                            -(std::int64_t{1} << 31) - 1, std::int64_t{1} << 40, -(std::int64_t{1} << 40),
                            std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}}};
  Map mixed = {{"none", NoValue{}},
               {"empty", List{}},
               {"one", List{Map{}}},
               {"inner", Map{{"x", -0.0}, {"y", -2.5e-300}, {"name", "Zoë, 蜂蜜 and 🍋"}}},
               {"again", "Zoë, 蜂蜜 and 🍋"}};
  std::vector<std::pair<std::string, Map>> files = {{"long_list", {{"a", long_list}}},
                                                    {"longest_list", {{"a", longest_list}, {"b", Map{{"c", 1}}}}},
                                                    {"many_keys", many_keys},
                                                    {"numbers", numbers},
                                                    {"mixed", mixed},
                                                    {"large_map", {}}};
  for (int i = 0; i < 1001; ++i) files.back().second.emplace_back("key " + std::to_string(i), i);
  for (const auto& [name, content] : files) write_file(name, encode(content));

  // Python reads each file and writes what it read again: the same bytes.
  // Equal texts of our files are one object to Python, so it fetches them too.
  std::string out = python(R"(
import pickle
for name in ["long_list", "longest_list", "many_keys", "numbers", "mixed", "large_map"]:
    data = open(name, "rb").read()
    print(name, "same" if pickle.dumps(pickle.loads(data), protocol=3) == data else "differs")
print(pickle.loads(open("numbers", "rb").read()))
print(ascii(pickle.loads(open("mixed", "rb").read())))
)");
  EXPECT_EQ(out,
            "long_list same\nlongest_list same\nmany_keys same\nnumbers same\nmixed same\nlarge_map same\n"
            "{'n': [0, 255, 256, 65535, 65536, -1, -256, -2147483648, 2147483647, 2147483648, -2147483649, "
            "1099511627776, -1099511627776, 9223372036854775807, -9223372036854775808]}\n"
            "{'none': None, 'empty': [], 'one': [{}], 'inner': {'x': -0.0, 'y': -2.5e-300, 'name': "
            "'Zo\\xeb, \\u8702\\u871c and \\U0001f34b'}, 'again': 'Zo\\xeb, \\u8702\\u871c and \\U0001f34b'}\n");
  for (const auto& [name, content] : files) EXPECT_EQ(decode(read_file(name)), content) << name;
}

TEST(ByteFormat, ReaderTakesEveryEncodingTheFormatAllows) {
  struct Case {
    const char* what;
    std::string file;
    Map expected;
  } cases[] = {
      {"a whole number where a double could stand", "80 03 7D 58 01 00 00 00 76 4B 01 73 2E", {{"v", 1}}},
      {"the four whole-number codes, the long one with fewer and more bytes than needed",
       "80 03 7D 58 01 00 00 00 6E 5D 28 4B FF 4D 00 01 4A FE FF FF FF 4A 05 00 00 00 8A 00 8A 01 FF "
       "8A 05 00 00 00 80 00 8A 08 00 00 00 00 00 00 00 80 65 73 2E",
       {{"n", List{255, 256, -2, 5, 0, -1, std::int64_t{1} << 31, std::numeric_limits<std::int64_t>::min()}}}},
      {"memo stores and fetches with long indexes",
       "80 03 7D 72 00 01 00 00 58 01 00 00 00 61 72 07 00 00 00 6A 07 00 00 00 73 2E",
       {{"a", "a"}}},
      {"a short fetch of a long store", "80 03 7D 58 01 00 00 00 62 72 05 00 00 00 68 05 73 2E", {{"b", "b"}}},
      {"a fetch of a text stored under the same index twice",
       "80 03 58 01 00 00 00 78 71 00 7D 58 01 00 00 00 79 71 00 68 00 73 2E",
       {{"y", "y"}}},
      {"texts repeated in full instead of fetched",
       "80 03 7D 28 58 01 00 00 00 61 58 01 00 00 00 61 58 01 00 00 00 62 58 01 00 00 00 61 75 2E",
       {{"a", "a"}, {"b", "a"}}},
      {"a list in several groups, and one element appended alone",
       "80 03 7D 58 01 00 00 00 6C 5D 28 4B 01 4B 02 65 28 4B 03 4B 04 65 4B 05 61 73 2E",
       {{"l", List{1, 2, 3, 4, 5}}}},
      {"a map in several groups; a key set again keeps its place",
       "80 03 7D 28 58 01 00 00 00 61 4B 01 58 01 00 00 00 62 4B 02 75 "
       "58 01 00 00 00 61 4B 03 73 2E",
       {{"a", 3}, {"b", 2}}},
      {"no value, a double and bytes after the stop byte",
       "80 03 7D 28 58 01 00 00 00 6E 4E 58 01 00 00 00 64 47 BF F8 00 00 00 00 00 00 75 2E 99 99",
       {{"n", NoValue{}}, {"d", -1.5}}},
      {"values left below the content", "80 03 4B 01 28 7D 2E", {}},
      // As Python writes -1 with more bytes than needed, 10^30, -10^30 and 2^63.
      {"whole numbers of more than eight bytes: the game's own as such, larger ones as the nearest double",
       "80 03 7D 58 01 00 00 00 77 5D 28 8A 09 FF FF FF FF FF FF FF FF FF "
       "8A 0D 00 00 00 40 EA ED 74 46 D0 9C 2C 9F 0C 8A 0D 00 00 00 C0 15 12 8B B9 2F 63 D3 60 F3 "
       "8A 09 00 00 00 00 00 00 00 80 00 65 73 2E",
       {{"w", List{-1, 1e30, -1e30, 9223372036854775808.0}}}},
  };
  for (const auto& c : cases) {
    try {
      EXPECT_EQ(decode(bytes(c.file)), c.expected) << c.what;
    } catch (const DamagedData& e) {
      ADD_FAILURE() << c.what << ": " << e.what();
    }
  }
}

TEST(ByteFormat, ReaderTakesTheFilesPythonWrites) {
  test::ScratchFolder folder;
  // Texts built apart are separate objects to Python, so it writes them in
  // full each time; whole numbers stand where the records hold doubles.
  std::string out = python(R"(
import pickle
days = [d for d in "Monday Tuesday Wednesday Thursday Friday Saturday Sunday".split()]
word = lambda w: "".join(list(w))
game = {"pname": "Ana", "lemons": 0, "sugar": 0, "cups": 0, "cash": 25, "glasses_sold": [0, 0],
        "profits": [0, 0], "day": 1, "day_list": days, "daily_weather": "hot", "rain": 0,
        "goal": [50, 7], "sale": [], "event_list": [], "orders": [[3, word("cups"), 100, 2]],
        "boards": 0, "posters": 0, "speedplay": 0, "mode": 2, "extra": 2**40,
        "cart": [[word("poster board"), 1, 0.25], [word("poster board"), 2, 0.5]]}
open("psave", "wb").write(pickle.dumps(game, protocol=3))
open("dsave", "wb").write(pickle.dumps({"music_volume": 1, "tts_settings": [None, 300, 0]}, protocol=3))
import pickletools
print(sum(op.name == "BINGET" for op, _, _ in pickletools.genops(open("psave", "rb").read())), "fetches")
)");
  EXPECT_EQ(out, "0 fetches\n");
  SavedGame g = game_from_map(decode(read_file("psave")));
  EXPECT_EQ(g.name, "Ana");
  EXPECT_EQ(g.cash, 25_dollars);
  EXPECT_EQ(g.profits, (DayFigure<Cents>{0_cents, 0_cents}));
  EXPECT_EQ(g.goal, (Goal{50_dollars, 7}));
  EXPECT_EQ(g.orders, (std::vector<Order>{{3, "cups", 100, 2_dollars}}));
  EXPECT_EQ(g.cart, (std::vector<CartItem>{{"poster board", 1, 25_cents}, {"poster board", 2, 50_cents}}));
  EXPECT_EQ(g.day_list.front(), "Monday");
  EXPECT_EQ(settings_from_map(decode(read_file("dsave"))), (SavedSettings{1.0, std::nullopt, 300, 0.0}));
}

// A list that holds itself, or one copied into itself over and over, must end
// in a refusal rather than a stack overflow or an exhausted memory.
std::string self_holding_list() { return bytes("80 03 7D 58 01 00 00 00 78 5D 71 00 68 00 61 73 2E"); }
std::string doubling_lists(int times) {
  std::string f = bytes("80 03 5D 71 00");
  for (int i = 0; i < times; ++i) f += bytes("5D 28 68 00 68 00 65 71 00");
  return f + bytes("7D 58 01 00 00 00 78 68 00 73 2E");
}

TEST(ByteFormat, ReaderRefusesEverythingElseAsDamaged) {
  struct Case {
    std::string file;
    const char* message;
  } cases[] = {
      {"", "the file is empty"},
      {"00 03 7D 2E", "no header: the first byte is 0x00"},
      {"80", "the file ends inside its header"},
      {"80 04 7D 2E", "unknown format version 0x04"},
      {"80 03", "no stop byte: the file ends at offset 2"},
      {"80 03 7D 71 00", "no stop byte: the file ends at offset 5"},
      {"80 03 7D 99 2E", "unknown code (code 0x99 at offset 3)"},
      {"80 03 7D 88 2E", "unknown code (code 0x88 at offset 3)"},
      {"80 03 7D 80 03 2E", "a second header (code 0x80 at offset 3)"},
      {"80 03 4A 01 00", "truncated operand (code 0x4A at offset 2)"},
      {"80 03 47 3F F0 00", "truncated operand (code 0x47 at offset 2)"},
      {"80 03 58 05 00 00 00 61 62 2E", "truncated operand (code 0x58 at offset 2)"},
      {"80 03 58 FF FF FF FF 2E", "truncated operand (code 0x58 at offset 2)"},
      {"80 03 7D 72 00 00", "truncated operand (code 0x72 at offset 3)"},
      {"80 03 8A 04 00 00", "truncated operand (code 0x8A at offset 2)"},
      {"80 03 8A 0D 00 00 00 40 EA ED 2E", "truncated operand (code 0x8A at offset 2)"},
      {"80 03 58 02 00 00 00 C3 28 7D 2E", "a text that is not UTF-8 (code 0x58 at offset 2)"},
      {"80 03 58 03 00 00 00 ED A0 80 7D 2E", "a text that is not UTF-8"},
      {"80 03 58 02 00 00 00 C0 80 7D 2E", "a text that is not UTF-8"},
      {"80 03 7D 68 07 2E", "a fetch of memo 7, never stored (code 0x68 at offset 3)"},
      {"80 03 7D 6A 00 01 00 00 2E", "a fetch of memo 256, never stored"},
      {"80 03 71 00 7D 2E", "no value on the stack (code 0x71 at offset 2)"},
      {"80 03 7D 28 71 00 2E", "no value on the stack (code 0x71"},
      {"80 03 7D 4B 01 61 2E", "append to a value that is not a list (code 0x61 at offset 5)"},
      {"80 03 7D 28 4B 01 65 2E", "append to a value that is not a list (code 0x65"},
      {"80 03 5D 28 4B 01 61 2E", "no value on the stack (code 0x61"},
      {"80 03 5D 4B 01 65 7D 2E", "no mark before it (code 0x65"},
      {"80 03 5D 4B 01 4B 02 73 2E", "set an entry in a value that is not a map (code 0x73"},
      {"80 03 7D 4B 01 4B 02 73 2E", "a map key that is not a text (code 0x73"},
      {"80 03 7D 28 5D 4B 01 75 2E", "a map key that is not a text (code 0x75"},
      {"80 03 7D 28 58 01 00 00 00 61 75 2E", "a key without a value (code 0x75"},
      {"80 03 61 2E", "no value to take from the stack (code 0x61 at offset 2)"},
      {"80 03 2E", "no value on the stack (code 0x2E at offset 2)"},
      {"80 03 7D 28 2E", "no value on the stack (code 0x2E"},
      {"80 03 5D 2E", "the content is not a map (code 0x2E at offset 3)"},
      {"80 03 58 01 00 00 00 61 2E", "the content is not a map"},
  };
  auto refusal = [](const std::string& file) -> std::string {
    try {
      decode(file);
    } catch (const DamagedData& e) {
      return e.what();
    }
    return "(read without complaint)";
  };
  for (const auto& c : cases) EXPECT_THAT(refusal(bytes(c.file)), HasSubstr(c.message)) << c.file;
  EXPECT_THAT(refusal(self_holding_list()), HasSubstr("values nested more than 32 deep"));
  EXPECT_THAT(refusal(doubling_lists(30)), HasSubstr("more values than any file of the game holds"));
  EXPECT_EQ(std::get<List>(decode(doubling_lists(3))[0].second.data).size(), 2u);
  // Every prefix of a good file is refused too.
  std::string good = encode(settings_map({}));
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_THROW(decode(good.substr(0, n)), DamagedData) << n;
}

// A good save file's map with one value changed or removed.
Map game_with(const std::string& key, std::optional<Value> value) {
  SavedGame g;
  g.day_list = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  g.daily_weather = "sunny";
  g.goal = Goal{20_dollars, 7};
  Map m = game_map(g);
  for (auto it = m.begin(); it != m.end(); ++it) {
    if (it->first != key) continue;
    if (value)
      it->second = *value;
    else
      m.erase(it);
    return m;
  }
  return m;
}

// A list of the same entry, as a hostile save repeats one.
List repeated(std::size_t times, const List& entry) { return List(times, Value(entry)); }

TEST(SaveMaps, RefuseValuesThatDoNotFitTheRecords) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::string key;
    std::optional<Value> value;
    const char* message;
  } cases[] = {
      {"cups", std::nullopt, "the key \"cups\" is missing"},
      {"pname", 7, "pname is not a text"},
      {"lemons", "12", "lemons is not a whole number"},
      {"lemons", 12.0, "lemons is not a whole number"},
      {"sugar", std::int64_t{1} << 40, "sugar is out of range"},
      {"cash", "lots", "cash is not a number"},
      {"cash", nan, "cash is not a finite number"},
      {"glasses_sold", List{1}, "glasses_sold holds 1 elements, not 2"},
      {"profits", List{0, NoValue{}}, "profits[1] is not a number"},
      {"day_list", List{"Monday"}, "day_list holds 1 days, not 7"},
      {"day_list", Map{}, "day_list is not a list"},
      {"daily_weather", "foggy", "daily_weather is \"foggy\", not a known word"},
      {"rain", 2, "rain is 2, not 0 to 1"},
      {"goal", 5, "goal is a whole number other than 0"},
      {"goal", List{20.0}, "goal holds 1 elements, not 2"},
      {"goal", List{20.0, 7.0}, "goal[1] is not a whole number"},
      {"sale", List{"coupon", 0.5}, "sale holds 2 elements, not 0 or 3"},
      {"sale", List{"coupon", 0.5, "apples"}, "sale[2] is \"apples\", not a known word"},
      {"event_list", List{List{"The park"}}, "event_list[0] holds 1 elements, not 2"},
      {"event_list", List{List{"a", "b"}, List{"c", "d"}}, "event_list holds more than one event"},
      {"orders", List{List{3, "cups", 10, 1.0}, List{3, "cups", "ten", 1.0}}, "orders[1][2] is not a whole number"},
      {"speedplay", -1, "speedplay is -1, not 0 to 1"},
      {"mode", 4, "mode is 4, not 1 to 3"},
      {"cart", List{List{"lemon", 1, 0.5}}, "cart[0][0] is \"lemon\", not a known word"},
      {"cart", "none", "cart is not a list"},
      // Counts no game can hold: below zero, or so large that the game's
      // arithmetic on them (three times the posters, sums of stock) overflows.
      {"posters", -1, "posters is -1, not 0 to 100000000"},
      {"posters", 715827883, "posters is 715827883, not 0 to 100000000"},
      {"lemons", -3, "lemons is -3, not 0 to 100000000"},
      {"cups", 100000001, "cups is 100000001, not 0 to 100000000"},
      {"boards", -1, "boards is -1, not 0 to 100000000"},
      {"glasses_sold", List{-1, 0}, "glasses_sold[0] is -1, not 0 to 100000000"},
      {"day", 0, "day is 0, not 1 to 2147483647"},
      {"goal", List{200.0, -30}, "goal[1] is -30, not 1 to 2147483647"},
      {"orders", List{List{-1, "cups", 10, 1.0}}, "orders[0][0] is -1, not 1 to 2147483647"},
      {"orders", List{List{3, "cups", -10, 1.0}}, "orders[0][2] is -10, not 0 to 100000000"},
      {"orders", List{List{3, "cups", 60000000, 1.0}, List{3, "lemons", 60000000, 1.0}},
       "orders hold more than any game can"},
      {"cart", List{List{"cups", 100000000, 1.0}, List{"cups", 1, 0.1}}, "cart hold more than any game can"},
      {"cash", 1e300, "cash is more money than any game holds"},
      {"profits", List{0, -2e12}, "profits[1] is more money than any game holds"},
      {"sale", List{"coupon", 1e13, "cups"}, "sale[1] is more money than any game holds"},
      {"cash", 1e12 + 0.01, "cash is more money than any game holds"},
      // The shop never pays the player for an order: a negative cost once gave
      // a trillion dollars at the checkout.
      {"cart", List{List{"cups", 10, -1e12}}, "cart[0][2] is a negative amount"},
      {"orders", List{List{3, "cups", 10, 1.0}, List{3, "lemons", 12, -0.01}}, "orders[1][3] is a negative amount"},
      // More entries than a cart takes: their worth once overflowed, and the
      // deliveries held the day change for minutes.
      {"cart", repeated(95'000, List{"cups", 1, 1e12}), "cart holds 95000 entries, more than the 1000 of a full cart"},
      {"orders", repeated(100'000, List{2, "cups", 1, 0.01}),
       "orders holds 100000 entries, more than the 1000 of a full cart"},
      {"cart", repeated(largest_cart + 1, List{"cups", 0, 0.01}),
       "cart holds 1001 entries, more than the 1000 of a full cart"},
  };
  for (const auto& c : cases) {
    try {
      game_from_map(game_with(c.key, c.value));
      ADD_FAILURE() << c.message << ": read without complaint";
    } catch (const DamagedData& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_NO_THROW(game_from_map(game_with("goal", 0)));
  // The largest counts are still a game's, and so is a full cart.
  EXPECT_EQ(game_from_map(game_with("posters", 100000000)).posters, 100000000);
  EXPECT_EQ(game_from_map(game_with("cart", repeated(largest_cart, List{"cups", 0, 1e12}))).cart.size(), largest_cart);
  EXPECT_EQ(game_from_map(game_with("orders", repeated(largest_cart, List{2, "cups", 0, 0.0}))).orders.size(),
            largest_cart);
  EXPECT_EQ(game_from_map(game_with("lemons", 0)).lemons, 0);

  // Only a map with no setting in it is no settings file: anything less is
  // corrected value by value (SettingsOutOfRangeAreBroughtIntoRangeAndTheRestKept).
  for (const Map& m : {Map{}, Map{{"pname", "Ana"}}}) {
    try {
      settings_from_map(m);
      ADD_FAILURE() << "a map without settings read without complaint";
    } catch (const DamagedData& e) {
      EXPECT_STREQ(e.what(), "it holds neither \"music_volume\" nor \"tts_settings\"");
    }
  }
  // A save file's whole number too large for the game is held as a double.
  try {
    game_from_map(game_with("lemons", 1e30));
    ADD_FAILURE() << "10^30 lemons read without complaint";
  } catch (const DamagedData& e) {
    EXPECT_STREQ(e.what(), "lemons is out of range");
  }
}

// A hand-edited settings file with a number out of its range loses only
// that number: it is brought to the nearest end of the range the options
// give it, the rest is kept, and each correction is said.
TEST(SaveMaps, SettingsOutOfRangeAreBroughtIntoRangeAndTheRestKept) {
  struct Case {
    double music_volume;
    Value rate, volume;
    SavedSettings read;
    std::vector<std::string> corrected;
  } cases[] = {
      {0.5, 0, 0.75, {0.5, 3, 50, 0.75}, {"tts_settings[1] was 0, outside 50 to 100000000; it is taken as 50"}},
      {0.5, 49, 0.75, {0.5, 3, 50, 0.75}, {"tts_settings[1] was 49, outside 50 to 100000000; it is taken as 50"}},
      {0.5, std::int64_t{1} << 40, 0.75, {0.5, 3, 100000000, 0.75},
       {"tts_settings[1] was 1099511627776, outside 50 to 100000000; it is taken as 100000000"}},
      {1.5, 230, -0.25, {1.0, 3, 230, 0.0},
       {"music_volume was 1.5, outside 0 to 1; it is taken as 1",
        "tts_settings[2] was -0.25, outside 0 to 1; it is taken as 0"}},
      {0.0, 50, 1, {0.0, 3, 50, 1.0}, {}},
      // A whole number written as a double is still one.
      {0.5, 230.0, 0.75, {0.5, 3, 230, 0.75}, {}},
      {0.5, 1e300, 0.75, {0.5, 3, 100000000, 0.75},
       {"tts_settings[1] was 1e+300, outside 50 to 100000000; it is taken as 100000000"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> corrected;
    Map m{{"music_volume", c.music_volume}, {"tts_settings", List{3, c.rate, c.volume}}};
    EXPECT_EQ(settings_from_map(m, &corrected), c.read);
    EXPECT_EQ(corrected, c.corrected);
  }
}

// A value of the wrong kind, one that is not finite, or a missing one takes
// its first value; the others are kept, and each replacement is said.
TEST(SaveMaps, SettingsOfTheWrongKindTakeTheirFirstValuesAndTheRestIsKept) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const List speech{2, 300, 0.75};
  auto with_speech = [](Value voice, Value rate, Value volume) {
    return Map{{"music_volume", 0.5}, {"tts_settings", List{std::move(voice), std::move(rate), std::move(volume)}}};
  };
  struct Case {
    Map map;
    PlayerSettings read;
    const char* corrected;
  } cases[] = {
      {{{"music_volume", "loud"}, {"tts_settings", speech}},
       {0.125, 2, 300, 0.75},
       "music_volume is not a number; it is taken as 0.125"},
      {{{"music_volume", nan}, {"tts_settings", speech}},
       {0.125, 2, 300, 0.75},
       "music_volume is not a finite number; it is taken as 0.125"},
      {{{"tts_settings", speech}},
       {0.125, 2, 300, 0.75},
       "the key \"music_volume\" is missing; it is taken as 0.125"},
      {with_speech(-1, 300, 0.75),
       {0.5, 0, 300, 0.75},
       "tts_settings[0] is -1, not 0 to 2147483647; it is taken as 0"},
      {with_speech(std::int64_t{1} << 40, 300, 0.75),
       {0.5, 0, 300, 0.75},
       "tts_settings[0] is 1099511627776, not 0 to 2147483647; it is taken as 0"},
      {with_speech("Alex", 300, 0.75),
       {0.5, 0, 300, 0.75},
       "tts_settings[0] is neither a whole number nor no value; it is taken as 0"},
      {with_speech(NoValue{}, "fast", 0.75),
       {0.5, std::nullopt, 230, 0.75},
       "tts_settings[1] is not a whole number; it is taken as 230"},
      {with_speech(NoValue{}, 300.5, 0.75),
       {0.5, std::nullopt, 230, 0.75},
       "tts_settings[1] is 300.5, not a whole number; it is taken as 230"},
      {with_speech(NoValue{}, -inf, 0.75),
       {0.5, std::nullopt, 230, 0.75},
       "tts_settings[1] is not a finite number; it is taken as 230"},
      {with_speech(2, 300, "loud"), {0.5, 2, 300, 1.0}, "tts_settings[2] is not a number; it is taken as 1"},
      {with_speech(2, 300, nan), {0.5, 2, 300, 1.0}, "tts_settings[2] is not a finite number; it is taken as 1"},
      // The three speech settings are known only by their places.
      {{{"music_volume", 0.5}}, {0.5, 0, 230, 1.0},
       "the key \"tts_settings\" is missing; the speech settings keep their first values"},
      {{{"music_volume", 0.5}, {"tts_settings", List{NoValue{}, 300}}},
       {0.5, 0, 230, 1.0},
       "tts_settings holds 2 elements, not 3; the speech settings keep their first values"},
      {{{"music_volume", 0.5}, {"tts_settings", "off"}},
       {0.5, 0, 230, 1.0},
       "tts_settings is not a list; the speech settings keep their first values"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> corrected;
    EXPECT_EQ(settings_from_map(c.map, &corrected), c.read) << c.corrected;
    EXPECT_THAT(corrected, ::testing::ElementsAre(c.corrected));
  }
}

// Money read from a save is kept to the cent, as the game keeps it: a save
// of an earlier version with half cents is spoken as it is compared.
TEST(SaveMaps, MoneyIsReadToTheCent) {
  struct Case {
    const char* key;
    Value value;
    std::function<Cents(const SavedGame&)> amount;
    Cents read;
  } cases[] = {
      {"cash", 20.125, [](const SavedGame& g) { return g.cash; }, 2013_cents},
      {"cash", 4.899999999999999, [](const SavedGame& g) { return g.cash; }, 490_cents},
      {"profits", List{0.005, 123.254}, [](const SavedGame& g) { return g.profits.today; }, 1_cents},
      {"profits", List{0.005, 123.254}, [](const SavedGame& g) { return g.profits.overall; }, 12325_cents},
      {"goal", List{99.996, 30}, [](const SavedGame& g) { return g.goal->amount; }, 100_dollars},
      {"goal", List{1e12, 30}, [](const SavedGame& g) { return g.goal->amount; }, largest_amount},
      {"goal", List{-2.5, 30}, [](const SavedGame& g) { return g.goal->amount; }, -250_cents},
      {"orders", List{List{10, "cups", 100, 2.499}}, [](const SavedGame& g) { return g.orders.at(0).cost; }, 250_cents},
      {"cart", List{List{"cups", 100, 0.995}}, [](const SavedGame& g) { return g.cart.at(0).cost; }, 1_dollars},
      {"sale", List{"coupon", 0.104, "cups"}, [](const SavedGame& g) { return g.sale->discount; }, 10_cents},
      {"cash", 7, [](const SavedGame& g) { return g.cash; }, 7_dollars},  // a whole number serves as well
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.amount(game_from_map(game_with(c.key, c.value))), c.read);
  }
}

// The day change counts on from the saved day: a day past the calendar's
// last one is refused (it once overflowed at the next day change), the last
// one is read.
TEST(SaveMaps, RefuseADayTheCalendarCannotCountOnFrom) {
  struct Case {
    int day;
    const char* message;  // nullptr: read as it is
  } cases[] = {
      {2147483647, "day is 2147483647, past the last day 1000000000"},
      {last_day + 1, "day is 1000000001, past the last day 1000000000"},
      {last_day, nullptr},
  };
  for (const auto& c : cases) {
    try {
      SavedGame g = game_from_map(game_with("day", Value(c.day)));
      EXPECT_EQ(c.message, nullptr) << c.message << ": read without complaint";
      EXPECT_EQ(g.day, c.day);
    } catch (const DamagedData& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(DataFile, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  test::ScratchFolder folder;
  const GameFolders here = working_directory_folders();
  // Large enough that each write takes a while, so kills land inside writes.
  const std::vector<Map> versions = {{{"version", 0}, {"filler", std::string(300000, 'a')}},
                                     {{"version", 1}, {"filler", std::string(200000, 'b')}}};
  pack(here, versions[0], save_file);
  std::mt19937 rng(20240611);
  int kills = 0;
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1;; ++i) {
        try {
          pack(here, versions[static_cast<std::size_t>(i % 2)], save_file);
        } catch (...) {
          _exit(3);
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(100, 15000)(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) ? 1 : 0;
    Map read_back;
    ASSERT_NO_THROW(read_back = unpack(here, save_file)) << "after kill " << round;
    EXPECT_TRUE(read_back == versions[0] || read_back == versions[1]);
  }
  EXPECT_EQ(kills, 40) << "every child was still saving when it was killed";
  // What the killed saves left beside the file is cleared by the next one.
  pack(here, versions[0], save_file);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "data"))
    EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace zw
