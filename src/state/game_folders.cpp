// SPDX-License-Identifier: MIT
#include "state/game_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "text/translation.h"

namespace zw {

namespace fs = std::filesystem;

namespace {

// The installed game as Debian lays out its games: the program in games/, its
// data in share/games/zestwick/ and its icon in the hicolor theme, all below
// one prefix (/usr for the packages).
fs::path installed_data(const fs::path& program_folder) {
  return (program_folder / ".." / "share" / "games" / "zestwick").lexically_normal();
}
fs::path installed_icon(const fs::path& program_folder) {
  return (program_folder / ".." / "share" / "icons" / "hicolor" / "64x64" / "apps" / "zestwick.png")
      .lexically_normal();
}
fs::path installed_locale(const fs::path& program_folder) {
  return (program_folder / ".." / "share" / "locale").lexically_normal();
}

// The XDG rules ignore a variable that is empty or holds a relative path.
std::optional<fs::path> absolute_only(const std::optional<std::string>& value) {
  if (!value || value->empty() || !fs::path(*value).is_absolute()) return std::nullopt;
  return fs::path(*value);
}

// $XDG_..._HOME, else the home folder followed by its default.
std::optional<fs::path> base_folder(const std::optional<std::string>& xdg, const std::optional<fs::path>& home,
                                    const char* default_below_home) {
  if (auto set = absolute_only(xdg)) return *set;
  if (home) return *home / default_below_home;
  return std::nullopt;
}

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> home_in_user_database() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return std::nullopt;
  return std::string(found->pw_dir);
}

// Makes the folder and any missing folder above it, each 0700. An empty
// text, or what went wrong.
std::string make_private_folder(const fs::path& folder) {
  fs::path made;
  for (const auto& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
      return "the folder " + made.string() + " cannot be made (" + std::strerror(errno) + ")";
  }
  if (!fs::is_directory(folder)) return folder.string() + " is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the folder " + folder.string() + " cannot be written (" + std::strerror(errno) + ")";
  return "";
}

// A fresh folder only this user can enter, under $TMPDIR or /tmp.
std::optional<fs::path> make_stand_in_folder() {
  std::string base = "/tmp";
  if (auto tmp = absolute_only(environment("TMPDIR"))) base = tmp->string();
  std::string pattern = base + "/zestwick-XXXXXX";
  if (!::mkdtemp(pattern.data())) return std::nullopt;
  return fs::path(pattern);
}

}  // namespace

GameFolders choose_folders(const FolderFacts& facts) {
  const fs::path& own = facts.program_folder;
  if (facts.data_folder_writable) return portable_folders(own);

  GameFolders f;
  f.mode = FolderMode::installed;
  if (facts.installed_data_present) {
    fs::path share = installed_data(own);
    f.sound_archive = share / "sfx.zip";
    f.help_page = share / "help.html";
    f.font = facts.system_font;
    f.icon = installed_icon(own);
    f.locale = installed_locale(own);
  } else {
    // A game folder that may not be written (on a read-only disk, say): its
    // own files are read from it, the player's go to the home folder.
    f.sound_archive = own / "sfx.zip";
    f.help_page = own / "data" / "help.html";
    f.font = own / "data" / "Cascadia.ttf";
    f.icon = own / "data" / "zestwick.png";
    f.locale = own / "locale";
  }

  std::optional<fs::path> home = absolute_only(facts.home);
  if (!home) home = absolute_only(facts.account_home);
  auto data_home = base_folder(facts.xdg_data_home, home, ".local/share");
  auto state_home = base_folder(facts.xdg_state_home, home, ".local/state");
  if (data_home) f.saves = *data_home / "zestwick";
  if (state_home) f.logs = *state_home / "zestwick";
  if (!data_home || !state_home)
    f.problem = "no home folder is known (HOME is not set to a full path and the user database has none)";
  return f;
}

GameFolders portable_folders(const fs::path& game_folder) {
  GameFolders f;
  f.mode = FolderMode::portable;
  f.sound_archive = game_folder / "sfx.zip";
  f.help_page = game_folder / "data" / "help.html";
  f.font = game_folder / "data" / "Cascadia.ttf";
  f.icon = game_folder / "data" / "zestwick.png";
  f.locale = game_folder / "locale";
  f.saves = f.logs = game_folder / "data";
  return f;
}

GameFolders working_directory_folders() { return portable_folders(fs::current_path()); }

FolderFacts look_around(const std::function<fs::path()>& find_system_font) {
  FolderFacts facts;
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  facts.program_folder = ec ? fs::current_path() : program.parent_path();
  fs::path data = facts.program_folder / "data";
  facts.data_folder_writable = fs::is_directory(data, ec) && ::access(data.c_str(), W_OK | X_OK) == 0;
  facts.installed_data_present = fs::exists(installed_data(facts.program_folder) / "sfx.zip", ec);
  facts.home = environment("HOME");
  facts.account_home = home_in_user_database();
  facts.xdg_data_home = environment("XDG_DATA_HOME");
  facts.xdg_state_home = environment("XDG_STATE_HOME");
  if (!facts.data_folder_writable && facts.installed_data_present) facts.system_font = find_system_font();
  return facts;
}

void make_folders(GameFolders& folders) {
  if (folders.mode == FolderMode::portable) return;
  std::string problem = folders.problem;
  for (const fs::path* folder : {&folders.saves, &folders.logs}) {
    if (!problem.empty()) break;
    problem = make_private_folder(*folder);
  }
  if (problem.empty()) return;

  if (auto stand_in = make_stand_in_folder()) {
    folders.saves = folders.logs = *stand_in;
    folders.problem = problem + "; this time the save, the settings, the transcript and the error log go to " +
                      stand_in->string() + ", where the next game will not look";
  } else {
    folders.saves.clear();
    folders.logs.clear();
    folders.problem = problem + "; no temporary folder can be made either (" + std::strerror(errno) + ")";
  }
}

fs::path help_page_in_language(const fs::path& english_page, const std::string& catalogue_header) {
  const std::string key = "Language: ";
  std::size_t at = catalogue_header.find(key);
  if (at != 0 && at != std::string::npos && catalogue_header[at - 1] != '\n') at = std::string::npos;
  if (at == std::string::npos) return english_page;
  at += key.size();
  std::string language = catalogue_header.substr(at, catalogue_header.find('\n', at) - at);
  // From the most particular name to the plain language: es_MX@euro, es_MX, es.
  std::vector<std::string> names;
  for (const char* cut : {"", "@", "_"}) {
    std::string name = *cut ? language.substr(0, language.find(cut)) : language;
    if (!name.empty() && (names.empty() || names.back() != name)) names.push_back(name);
  }
  std::error_code unknown;
  for (const std::string& name : names) {
    fs::path page = english_page;
    page.replace_filename(english_page.stem().string() + "." + name + english_page.extension().string());
    if (fs::exists(page, unknown)) return page;
  }
  return english_page;
}

fs::path translated_help_page(const fs::path& english_page) {
  // gettext's translation of the empty message is the header of the
  // catalogue in effect.
  return help_page_in_language(english_page, translated(""));
}

}  // namespace zw
