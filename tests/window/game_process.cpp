// SPDX-License-Identifier: MIT
#include "window/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/build_paths.h"
#include "support/private_brltty.h"

extern char** environ;

namespace zw::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
fs::path fresh_folder(fs::path folder = {}) {
  if (folder.empty()) {
    std::random_device rd;
    folder = fs::temp_directory_path() / ("zestwick-game-" + std::to_string(rd()) + std::to_string(rd()));
  }
  fs::create_directories(folder / "elsewhere");
  // The browser the game asks for help in: a script that notes its address.
  std::ofstream browser(folder / "browser.sh");
  browser << "#!/bin/sh\necho \"$1\" >> \"" << (folder / "browser.log").string() << "\"\n";
  browser.close();
  fs::permissions(folder / "browser.sh", fs::perms::owner_all);
  return folder;
}
}  // namespace

GameProcess::GameProcess(bool with_archive) : folder_(fresh_folder()) {
  fs::create_directories(folder_ / "data");
  fs::path game = built_game_folder();
  // The game keeps its files beside the program, so the program is copied too.
  fs::copy_file(game / "zestwick", folder_ / "zestwick");
  if (with_archive) fs::copy_file(game / "sfx.zip", folder_ / "sfx.zip");
  fs::copy_file(game / "data" / "help.html", folder_ / "data" / "help.html");
  fs::copy_file(game / "data" / "Cascadia.ttf", folder_ / "data" / "Cascadia.ttf");
  fs::copy_file(game / "data" / "zestwick.png", folder_ / "data" / "zestwick.png");
  program_ = folder_ / "zestwick";
  transcript_ = "data/text output.txt";
}

GameProcess::GameProcess(const Installed& installed)
    : folder_(fresh_folder(installed.home)),
      program_(installed.program),
      transcript_(".local/state/zestwick/text output.txt"),
      installed_(true),
      keep_folder_(!installed.home.empty()) {}

GameProcess::~GameProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (keep_folder_) return;
  std::error_code ec;
  fs::permissions(folder_ / "data", fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(folder_, ec);
}

bool GameProcess::can_make_data_read_only() {
  return geteuid() != 0 || std::system("unshare -m sh -c 'mount --bind / /mnt' >/dev/null 2>&1") == 0;
}

void GameProcess::start(bool read_only_data) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string var = *e;
    if ((!sound_server_ && var.rfind("SDL_AUDIODRIVER=", 0) == 0) || var.rfind("SPEECHD_ADDRESS=", 0) == 0 ||
        var.rfind("BROWSER=", 0) == 0 || var.rfind("BRLAPI_HOST=", 0) == 0 ||
        var.rfind("XDG_DATA_DIRS=", 0) == 0 || var.rfind("XDG_CONFIG_DIRS=", 0) == 0 ||
        var.rfind("ZW_TEST_TIME_SCALE=", 0) == 0 || (hide_programs_ && var.rfind("PATH=", 0) == 0))
      continue;
    // The game speaks English whatever language the tester's session is in.
    if (var.rfind("LANGUAGE=", 0) == 0 || var.rfind("LC_ALL=", 0) == 0 || var.rfind("LC_MESSAGES=", 0) == 0 ||
        var.rfind("LANG=", 0) == 0)
      continue;
    if (installed_ && (var.rfind("HOME=", 0) == 0 || var.rfind("XDG_DATA_HOME=", 0) == 0 ||
                       var.rfind("XDG_STATE_HOME=", 0) == 0))
      continue;
    env.push_back(var);
  }
  if (installed_) env.push_back("HOME=" + folder_.string());
  if (hide_programs_) {
    fs::create_directories(folder_ / "no-programs");
    env.push_back("PATH=" + (folder_ / "no-programs").string());
  }
  if (!language_.empty()) env.push_back("LANGUAGE=" + language_);
  if (!sound_server_) env.push_back("SDL_AUDIODRIVER=dummy");
  if (!real_waits_) env.push_back("ZW_TEST_TIME_SCALE=0.1");
  // The game's record tells when it waits for a key; a test that keeps a
  // record of its own shares it.
  const char* record = std::getenv("ZW_LATENCY_LOG");
  record_ = record && *record ? fs::path(record) : folder_ / "record.txt";
  if (!(record && *record)) {
    // The game appends to its record: one left by an earlier game in the
    // same home (the installed game's tests share one) would say it waits
    // before this one has even started.
    std::error_code ignored;
    fs::remove(record_, ignored);
    env.push_back("ZW_LATENCY_LOG=" + record_.string());
  }
  // No screen reader here: the game must go on without one.
  env.push_back("SPEECHD_ADDRESS=unix_socket:" + (folder_ / "no-speechd.sock").string());
  env.push_back("BROWSER=" + (folder_ / "browser.sh").string());
  // Nor the machine's own brltty, if it runs one.
  env.push_back("BRLAPI_HOST=" + (braille_host_.empty() ? unused_brlapi_host() : braille_host_));
  // No desktop's application for web pages to choose before $BROWSER.
  fs::create_directories(folder_ / "no-applications");
  env.push_back("XDG_DATA_DIRS=" + (folder_ / "no-applications").string());
  env.push_back("XDG_CONFIG_DIRS=" + (folder_ / "no-applications").string());
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);

  std::string exe = program_.string();
  std::vector<std::string> args{exe};
  if (read_only_data && geteuid() == 0) {
    // A mount namespace of the game's own, so the read-only mount is seen
    // by nobody else; the shell then becomes the game.
    const std::string data = (folder_ / "data").string();
    args = {"/usr/bin/unshare", "-m", "sh", "-c",
            "mount --bind '" + data + "' '" + data + "' && mount -o remount,bind,ro '" + data + "' && exec '" + exe +
                "'"};
  } else if (player_rights_ && geteuid() == 0) {
    args = {"/usr/bin/setpriv", "--inh-caps=-sys_nice", "--bounding-set=-sys_nice", exe};
  } else if (read_only_data) {
    fs::permissions(folder_ / "data", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Started from another folder: the game finds its files all the same.
  posix_spawn_file_actions_addchdir_np(&actions, working_folder().c_str());
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder_ / "stderr.txt").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + exe);
}

namespace {
// Writes the settings file with Python's pickle, whose format it has.
void write_settings(const fs::path& folder, const std::string& settings) {
  std::ofstream(folder / "write_settings.py")
      << "import pickle\n"
         "open('data/dsave', 'wb').write(pickle.dumps("
      << settings << ", protocol=3))\n";
  std::string cmd = "cd '" + folder.string() + "' && python3 write_settings.py";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("cannot write the settings file with python3");
}
}  // namespace

void GameProcess::write_self_voicing_off() const {
  write_settings(folder_, "{'music_volume': 0.125, 'tts_settings': [None, 230, 1.0]}");
}

void GameProcess::write_music_volume(double volume) const {
  write_settings(folder_, "{'music_volume': " + std::to_string(volume) + ", 'tts_settings': [0, 230, 1.0]}");
}

std::string GameProcess::read(const std::string& relative) const {
  std::ifstream in(folder_ / relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> GameProcess::transcript() const {
  std::vector<std::string> lines;
  std::istringstream in(read(transcript_.string()));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::optional<std::size_t> GameProcess::find_line(const std::function<bool(const std::string&)>& wanted,
                                                  std::size_t from) const {
  auto lines = transcript();
  for (std::size_t i = from; i < lines.size(); ++i)
    if (wanted(lines[i])) return i;
  return std::nullopt;
}

std::optional<std::size_t> GameProcess::wait_for_line(const std::string& line, std::size_t from,
                                                      std::chrono::seconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto at = find_line([&](const std::string& l) { return l == line; }, from)) return at;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(50ms);
  }
}

std::string command_output(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  if (!p) return "";
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

std::string GameProcess::window_id() const {
  // A game that is starting, or changing its window, may have none mapped
  // for a moment: looked for until found, for up to a minute.
  for (auto deadline = std::chrono::steady_clock::now() + 60s;;) {
    std::string id = command_output("timeout 10 xdotool search --class zestwick 2>/dev/null | head -n 1");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    if (!id.empty() || std::chrono::steady_clock::now() >= deadline) return id;
    std::this_thread::sleep_for(100ms);
  }
}

void GameProcess::xdotool(const std::string& args) const {
  std::string id = window_id();
  if (id.empty()) throw std::runtime_error("the game's window cannot be found");
  std::string cmd = "timeout 10 xdotool windowfocus --sync " + id + " " + args + " >/dev/null 2>&1";
  std::system(cmd.c_str());
}

std::string GameProcess::query_window(const std::string& command) const {
  return command_output("timeout 10 xdotool " + command + " " + window_id() + " 2>/dev/null");
}

GameProcess::RecordState GameProcess::record_state() const {
  RecordState state;
  std::istringstream record(read(record_.string()));
  for (std::string line; std::getline(record, line);) {
    if (line.empty()) continue;
    if (line.rfind("key ", 0) == 0) ++state.keys;
    state.waiting = line.rfind("waiting ", 0) == 0;
  }
  return state;
}

bool GameProcess::waits_for_a_key(std::chrono::milliseconds timeout) const {
  for (auto end = std::chrono::steady_clock::now() + timeout;;) {
    if (record_state().waiting) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(20ms);
  }
}

std::string GameProcess::window_property(const std::string& name) const {
  return command_output("timeout 10 xprop -id " + window_id() + " " + name + " 2>/dev/null");
}

std::size_t GameProcess::press_until(const std::string& keys, const std::string& next_line, std::size_t from) {
  return press_until_seen(
      keys, [&] { return find_line([&](const std::string& line) { return line == next_line; }, from); },
      "the game never said \"" + next_line + "\"");
}

std::size_t GameProcess::press_until_seen(const std::string& keys,
                                          const std::function<std::optional<std::size_t>()>& seen,
                                          const std::string& what) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    // A key pressed while the game speaks is taken by the speech: the game
    // has said all it had to once it waits. Should it never say so, the key
    // goes all the same, and what follows decides.
    waits_for_a_key();
    const std::size_t keys_before = record_state().keys;
    xdotool("key --delay 80 " + keys);
    for (auto deadline = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < deadline;) {
      // The record first: what the game says in answer to a key comes before
      // it waits again, so a wait read here means the answer is written.
      const RecordState state = record_state();
      if (auto found = seen()) return *found;
      if (state.keys > keys_before && state.waiting) break;  // taken, and answered otherwise: again
      std::this_thread::sleep_for(50ms);
    }
  }
  throw std::runtime_error(what + " after " + keys);
}

std::size_t GameProcess::type_into_entry_box(const std::string& text, std::size_t from) {
  const std::string echo = "You entered: ", empty = "You have not entered any text.";
  std::string entered;
  for (std::size_t at = 0; at < text.size();) {
    // One character, however many bytes it takes.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    const std::string character = text.substr(at, length), wanted = entered + character;
    for (int attempt = 0;; ++attempt) {
      if (attempt == 5)
        throw std::runtime_error("the entry box never took \"" + character + "\" after \"" + entered + "\"");
      waits_for_a_key();
      std::string quoted = "'";
      for (char c : character) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
      xdotool("type " + quoted + "'");
      // F2 reads the box back; the character and F2 reach it in that order,
      // and typing says nothing that could take F2.
      std::optional<std::size_t> said;
      for (int f2 = 0; f2 < 3 && !said; ++f2) {
        xdotool("key F2");
        for (auto deadline = std::chrono::steady_clock::now() + 60s;
             !said && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms))
          said = find_line([&](const std::string& line) { return line.rfind(echo, 0) == 0 || line == empty; }, from);
      }
      if (!said) throw std::runtime_error("the entry box never read back what it holds after F2");
      from = *said + 1;
      const std::string line = transcript()[*said];
      const std::string holds = line == empty ? "" : line.substr(echo.size());
      if (holds == wanted) break;
      // The character was lost (taken by a line still being spoken): typed again.
      if (holds != entered) throw std::runtime_error("the entry box holds \"" + holds + "\", not \"" + wanted + "\"");
    }
    entered = wanted;
    at += length;
  }
  return from;
}

std::optional<int> GameProcess::wait_for_exit(std::chrono::seconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(50ms);
  }
  return std::nullopt;
}

}  // namespace zw::test
