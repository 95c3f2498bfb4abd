// SPDX-License-Identifier: MIT
// Whole games from the title to the farewell, each played from a key script
// in tests/golden/<name>.keys, written out as what the player hears and what
// the game does, and compared byte for byte with tests/golden/<name>.txt.
//
// After an intended change, write the files anew with scripts/update-golden.sh
// and read the diff before committing it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/current.h"
#include "shell/startup.h"
#include "state/files.h"
#include "state/save_files.h"
#include "state/save_maps.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

namespace fs = std::filesystem;

const fs::path golden_dir = fs::path(ZW_SOURCE_DIR) / "tests" / "golden";

// ---- the key script -------------------------------------------------------

const std::map<std::string, int>& named_keys() {
  static const std::map<std::string, int> names = {
      {"enter", key::enter},   {"space", key::space},   {"escape", key::escape}, {"backspace", key::backspace},
      {"up", key::up},         {"down", key::down},     {"left", key::left},     {"right", key::right},
      {"f1", key::f1},         {"f2", key::f2},         {"f4", key::f4},         {"kp_enter", key::kp_enter},
      {"kp2", key::kp_2},      {"kp4", key::kp_4},      {"kp6", key::kp_6},      {"kp8", key::kp_8},
      {"shift", key::shift},   {"tab", key::tab},
  };
  return names;
}

std::string key_name(int code, const std::string& text) {
  for (const auto& [name, c] : named_keys())
    if (c == code) return name;
  if (!text.empty()) return text;
  return "code " + std::to_string(code);
}

// One token: a key name ("enter"), a single character ("y"), or "close".
Event token_event(const std::string& token) {
  if (token == "close") return ev::close();
  auto it = named_keys().find(token);
  if (it != named_keys().end()) return ev::key(it->second, token == "space" ? " " : "");
  if (token.size() == 1) return ev::letter(token[0]);
  throw std::invalid_argument("unknown key \"" + token + "\"");
}

std::vector<Event> token_events(std::istringstream& rest) {
  std::vector<Event> batch;
  for (std::string token; rest >> token;) batch.push_back(token_event(token));
  return batch;
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// A saved game written before the launch, from "field=value" words.
SavedGame saved_game_from(std::istringstream& words) {
  SavedGame g;
  g.name = "Zoë";
  g.day_list = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  g.daily_weather = "sunny";
  for (std::string word; words >> word;) {
    auto eq = word.find('=');
    std::string field = word.substr(0, eq), value = word.substr(eq + 1);
    if (field == "name") g.name = value;
    else if (field == "lemons") g.lemons = std::stoi(value);
    else if (field == "sugar") g.sugar = std::stoi(value);
    else if (field == "cups") g.cups = std::stoi(value);
    else if (field == "boards") g.boards = std::stoi(value);
    else if (field == "posters") g.posters = std::stoi(value);
    else if (field == "cash") g.cash = std::stod(value);
    else if (field == "profit") g.profits.overall = std::stod(value);
    else if (field == "glasses") g.glasses_sold.overall = std::stoi(value);
    else if (field == "day") g.day = std::stoi(value);
    else if (field == "mode") g.mode = std::stoi(value);
    else if (field == "weather") g.daily_weather = value;
    else if (field == "rain") g.rain = std::stoi(value);
    else if (field == "speedplay") g.speedplay = std::stoi(value);
    else if (field == "goal") {
      auto comma = value.find(',');
      g.goal = Goal{std::stod(value.substr(0, comma)), std::stoi(value.substr(comma + 1))};
    } else {
      throw std::invalid_argument("unknown saved field \"" + field + "\"");
    }
  }
  return g;
}

// Reads the script and hands its keys to the platform. Lines:
//   seed N                 the random source starts from seed N
//   saved field=value ...  a saved game is in the data folder at launch
//   press KEY ...          one batch of keys, taken at the game's next wait
//   type TEXT              one batch: the text typed, a key a character
//   during "LINE" KEY ...  keys pressed while that line is spoken
//   sleep KEY ...          keys pressed during the game's next pause
//   # ...                  a comment
void load_script(const fs::path& file, ScriptedPlatform& sp) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    try {
      if (verb == "seed") {
        unsigned seed = 0;
        words >> seed;
        sp.seed_random(seed);
      } else if (verb == "saved") {
        pack(game_map(saved_game_from(words)), save_file);
      } else if (verb == "press") {
        sp.press(token_events(words));
      } else if (verb == "type") {
        sp.press(ev::typed(trimmed(line.substr(4))));
      } else if (verb == "during") {
        auto open = line.find('"'), close = line.rfind('"');
        std::istringstream rest(line.substr(close + 1));
        sp.press_during(line.substr(open + 1, close - open - 1), token_events(rest));
      } else if (verb == "sleep") {
        sp.press_at_next_sleep(token_events(words));
      } else {
        throw std::invalid_argument("unknown verb \"" + verb + "\"");
      }
    } catch (const std::exception& e) {
      throw std::runtime_error(file.filename().string() + ":" + std::to_string(number) + ": " + e.what());
    }
  }
}

// ---- what the game did, as text -------------------------------------------

std::string level(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string effect_name(const std::string& label) {
  std::string name = label;
  if (name.rfind("sfx/", 0) == 0) name = name.substr(4);
  if (name.size() > 4 && name.substr(name.size() - 4) == ".ogg") name.resize(name.size() - 4);
  return name;
}

// The record as lines. The window is written as the screens the player saw:
// everything drawn between two presents, written when it differs from the
// screen before.
std::string describe(const std::vector<Happening>& record) {
  std::ostringstream out;
  std::string voice_before;
  std::string caption_before;
  std::vector<std::string> frame;
  std::vector<std::string> screen_before;
  for (const auto& h : record) {
    const std::string& k = h.kind;
    if (k == "speak") {
      std::string voice = "voice " + h.voice + ", rate " + std::to_string(h.rate) + ", volume " + level(h.left);
      if (voice != voice_before) out << voice << "\n";
      voice_before = voice;
      out << "say: " << h.text << "\n";
    } else if (k == "reader") {
      out << "screen reader: " << h.text << "\n";
    } else if (k == "reader_language") {
      // Only a translated game tells it: the English games never show this line.
      out << "screen reader language: " << h.text << "\n";
    } else if (k == "effect") {
      out << "sound " << effect_name(h.text);
      if (h.x < 0) {
        out << " (no free channel)\n";
      } else {
        out << " " << level(h.left) << "/" << level(h.right) << "\n";
      }
    } else if (k == "stop_effects" || k == "pause_effects") {
      out << (k == "stop_effects" ? "sounds stopped\n" : "sounds paused\n");
    } else if (k == "channels") {
      out << "channels " << h.x << "\n";
    } else if (k == "sleep") {
      out << "wait " << h.x << " ms\n";
    } else if (k == "key" || k == "dropped") {
      out << (k == "key" ? "key " : "key dropped ") << (h.text == "close" ? "close" : key_name(h.x, h.text)) << "\n";
    } else if (k == "size") {
      out << "window " << h.x << "x" << h.y << "\n";
    } else if (k == "caption") {
      if (h.text != caption_before) out << "caption " << h.text << "\n";
      caption_before = h.text;
    } else if (k == "fill") {
      frame = {"fill " + h.text};
    } else if (k == "draw") {
      frame.push_back("(" + std::to_string(h.x) + "," + std::to_string(h.y) + ") " + h.text);
    } else if (k == "outline") {
      frame.push_back("outline " + std::to_string(h.x) + "x" + std::to_string(h.y) + " width " + h.text);
    } else if (k == "present") {
      if (frame != screen_before) {
        out << "screen\n";
        for (const auto& part : frame) out << "  " << part << "\n";
        screen_before = frame;
      }
    } else if (k == "music_load") {
      out << "music load " << effect_name(h.text) << "\n";
    } else if (k == "music_play") {
      out << "music play " << effect_name(h.text) << (h.x < 0 ? " looping" : "") << "\n";
    } else if (k == "music_volume") {
      out << "music volume " << level(h.left) << "\n";
    } else if (k == "music_fade") {
      out << "music fades over " << h.x << " ms\n";
    } else if (k == "music_stop") {
      out << "music stopped\n";
    } else if (k == "clipboard") {
      out << "clipboard: " << h.text << "\n";
    } else if (k == "browser") {
      out << "browser opens " << fs::path(h.text).filename().string() << "\n";
    }
    // Random draws are left out: what they decide is heard.
  }
  return out.str();
}

std::string read_whole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- the games ------------------------------------------------------------

std::vector<std::string> golden_games() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(golden_dir))
    if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class GoldenGame : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenGame, PlaysAsRecorded) {
  const std::string name = GetParam();
  ScratchFolder folder;
  ScriptedPlatform sp;
  folder.write("sfx.zip", "");
  load_script(golden_dir / (name + ".keys"), sp);

  std::optional<Session> session(std::in_place, sp.platform());
  std::string ending;
  try {
    ending = "the game ended with status " + std::to_string(play_game());
  } catch (const ScriptEnded&) {
    ending = "the game waited for a key the script did not have";
  }
  session.reset();

  std::string played = "# " + name + ": written by the golden games test; do not edit by hand\n" +
                       describe(sp.record) + ending + "\n";
  const fs::path golden = golden_dir / (name + ".txt");
  if (std::getenv("ZW_UPDATE_GOLDEN")) {
    std::ofstream(golden, std::ios::binary) << played;
    return;
  }
  const std::string expected = read_whole(golden);
  if (played != expected) {
    const fs::path fresh = fs::path(ZW_BINARY_DIR) / "golden" / (name + ".txt");
    fs::create_directories(fresh.parent_path());
    std::ofstream(fresh, std::ios::binary) << played;
    ADD_FAILURE() << "the game played " << name << " differently from " << golden.string()
                  << "\nwhat it played now is in " << fresh.string() << "; compare with\n  diff -u "
                  << golden.string() << " " << fresh.string()
                  << "\nand run scripts/update-golden.sh if the change is intended";
  }
}

INSTANTIATE_TEST_SUITE_P(Games, GoldenGame, ::testing::ValuesIn(golden_games()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zw::test
