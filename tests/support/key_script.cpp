// SPDX-License-Identifier: MIT
#include "support/build_paths.h"
#include "support/key_script.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "business/stand.h"
#include "state/files.h"
#include "state/save_files.h"
#include "state/save_maps.h"

namespace zw::test {

namespace fs = std::filesystem;

// Turns key scripts into events on a scripted platform. load_script reads a file line by line,
// acts on the first word and passes the rest to token_events or saved_game_from; token_event looks
// names up in named_keys, and key_name searches the same table the other way, so both spell keys
// alike. A saved game is written while its line is read, so the script has to be loaded before the
// game looks for its save.
const fs::path golden_dir = source_folder() / "tests" / "golden";

// Looks only at the folder itself, not below it; "zoe.keys" gives "zoe". A missing folder throws.
std::vector<std::string> golden_games(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
  // A directory iterator gives entries in no set order; sorting keeps the order the same from run
  // to run.
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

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

// One token: a key name ("enter"), a single character ("y"), or "close".
Event token_event(const std::string& token) {
  if (token == "close") return ev::close();
  auto it = named_keys().find(token);
  // Among the named keys only the space bar carries text; the others send a code with an empty
  // text.
  if (it != named_keys().end()) return ev::key(it->second, token == "space" ? " " : "");
  // The size counts bytes, so a character that takes two in UTF-8, such as "é", is refused as an
  // unknown key.
  if (token.size() == 1) return ev::letter(token[0]);
  throw std::invalid_argument("unknown key \"" + token + "\"");
}

std::vector<Event> token_events(std::istringstream& rest) {
  std::vector<Event> batch;
  for (std::string token; rest >> token;) batch.push_back(token_event(token));
  return batch;
}

// Also cuts the carriage return that getline leaves on files with CRLF line ends; tabs stay.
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
    // Cut at the first "=", so a later one belongs to the value. Words end at blanks, so no value
    // can hold a space.
    std::string field = word.substr(0, eq), value = word.substr(eq + 1);
    if (field == "name") g.name = value;
    else if (field == "lemons") g.lemons = std::stoi(value);
    else if (field == "sugar") g.sugar = std::stoi(value);
    else if (field == "cups") g.cups = std::stoi(value);
    else if (field == "boards") g.boards = std::stoi(value);
    else if (field == "posters") g.posters = std::stoi(value);
    else if (field == "cash") g.cash = nearest_cents(std::stod(value));
    else if (field == "profit") g.profits.overall = nearest_cents(std::stod(value));
    else if (field == "glasses") g.glasses_sold.overall = std::stoi(value);
    else if (field == "day") g.day = std::stoi(value);
    else if (field == "mode") g.mode = std::stoi(value);
    else if (field == "weather") g.daily_weather = value;
    else if (field == "rain") g.rain = std::stoi(value);
    else if (field == "speedplay") g.speedplay = std::stoi(value);
    else if (field == "goal") {
      // "goal=20.5,30" gives nearest_cents(20.5) and the whole number 30.
      auto comma = value.find(',');
      g.goal = Goal{nearest_cents(std::stod(value.substr(0, comma))), std::stoi(value.substr(comma + 1))};
    } else {
      // A misspelt field stops the load instead of leaving its default in place unnoticed.
      throw std::invalid_argument("unknown saved field \"" + field + "\"");
    }
  }
  return g;
}

}  // namespace

// Lines take effect as they are read: when a later line throws, the events of earlier ones are
// already with the platform.
std::vector<std::string> load_script(const fs::path& file, ScriptedPlatform& sp) {
  std::vector<std::string> typed;
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so errors give the line number an editor
    // shows.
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
        pack(working_directory_folders(), game_map(saved_game_from(words)), save_file);
      } else if (verb == "press") {
        sp.press(token_events(words));
      } else if (verb == "type") {
        // Drops the four letters of the verb and the blanks at both ends; blanks inside the text
        // stay.
        typed.push_back(trimmed(line.substr(4)));
        sp.press(ev::typed(typed.back()));
      } else if (verb == "during") {
        // From the first quote to the last, so the spoken line may hold quotes itself. In during
        // "Hi" y they stand at 7 and 10: two characters from 8 are the line, and y is the key.
        auto open = line.find('"'), close = line.rfind('"');
        std::istringstream rest(line.substr(close + 1));
        sp.press_during(line.substr(open + 1, close - open - 1), token_events(rest));
      } else if (verb == "sleep") {
        sp.press_at_next_sleep(token_events(words));
      } else {
        throw std::invalid_argument("unknown verb \"" + verb + "\"");
      }
    } catch (const std::exception& e) {
      // The reason gains its place, as in zoe.keys:3: unknown key "entr".
      throw std::runtime_error(file.filename().string() + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  return typed;
}

std::string key_name(int code, const std::string& text) {
  // The table comes before the text, so the space bar reads "space" and not a blank.
  for (const auto& [name, c] : named_keys())
    if (c == code) return name;
  if (!text.empty()) return text;
  return "code " + std::to_string(code);
}

}  // namespace zw::test
