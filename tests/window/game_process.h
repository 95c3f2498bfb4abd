// SPDX-License-Identifier: MIT
#pragma once
// The built game run for real in its own copy of the game folder (or the
// installed game with a home folder of its own), under the test's X display,
// driven with xdotool and read through its transcript.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zw::test {

// What a shell command prints on its standard output.
std::string command_output(const std::string& command);

class GameProcess {
 public:
  // Copies build/game, program and all, into a fresh folder; `with_archive`
  // false leaves sfx.zip out. The copy keeps its files in its data/ folder.
  explicit GameProcess(bool with_archive = true);
  // The installed program, with a fresh folder as HOME (and no XDG folders
  // set): its files go to .local/share/zestwick and .local/state/zestwick.
  // A `home` that is named is used instead, made when missing, and kept.
  struct Installed {
    std::filesystem::path program;
    std::filesystem::path home;
  };
  explicit GameProcess(const Installed& installed);
  ~GameProcess();

  // The BrlAPI server the game's braille display talks to (a BRLAPI_HOST
  // value); without one the game gets a name where no server listens.
  void use_braille_server(const std::string& host) { braille_host_ = host; }
  // The game's fixed waits (the title's 11 s among them) last a tenth of
  // their time unless a test asks for them whole.
  void use_real_waits() { real_waits_ = true; }
  // Starts the game with a PATH where no program is found (no xclip, no
  // xdg-open), as on a machine that lacks them.
  void hide_programs() { hide_programs_ = true; }
  // Starts the game with the sound server of the environment instead of
  // SDL's dummy driver (a benchmark that listens to what the game plays).
  void use_sound_server() { sound_server_ = true; }
  // Run by root, starts the game without root's right to raise its own
  // priority (CAP_SYS_NICE), as a player's game runs on a desktop without
  // rtkit: its audio thread stays at normal priority.
  void use_player_rights() { player_rights_ = true; }
  // Starts the game with LANGUAGE set to this ("es"), instead of in English.
  void use_language(const std::string& language) { language_ = language; }
  // Starts the game from a folder of its own, never the game folder. A game
  // that has ended may be started again. With read_only_data the game finds
  // its data folder there but cannot write in it: a read-only mount of its
  // own when the test runs as root (who may write anywhere), else the
  // folder's write permission taken away.
  void start(bool read_only_data = false);
  // Whether start(true) can work here (root needs to be allowed a mount).
  static bool can_make_data_read_only();
  // What the game wrote on its standard error.
  std::string standard_error() const { return read("stderr.txt"); }
  // The transcript's lines so far.
  std::vector<std::string> transcript() const;
  // Waits until the transcript holds `line` at or after line number `from`;
  // gives its index, or none after the timeout.
  std::optional<std::size_t> wait_for_line(const std::string& line, std::size_t from = 0,
                                           std::chrono::seconds timeout = std::chrono::seconds(60)) const;
  // Presses keys (xdotool key names) until `next_line` appears after line
  // `from`; gives its index. Keys are pressed once the game waits for one (a
  // key that lands while the game speaks is taken by the speech), and again
  // when the game took them and waits once more without having said it.
  std::size_t press_until(const std::string& keys, const std::string& next_line, std::size_t from);
  // The same for a sign other than a transcript line: presses the keys until
  // `seen` gives a value, and gives it; `what` names it for the failure.
  std::size_t press_until_seen(const std::string& keys, const std::function<std::optional<std::size_t>()>& seen,
                               const std::string& what);
  // Types `text` into the entry box one character at a time, each read back
  // with F2 ("You entered: ...") and typed again when the box did not take
  // it. `from` is the line of the box's prompt; gives the line after the last
  // read-back.
  std::size_t type_into_entry_box(const std::string& text, std::size_t from);
  // Whether the game's record says it waits for a key, looking until the
  // timeout (at least once).
  bool waits_for_a_key(std::chrono::milliseconds timeout = std::chrono::seconds(60)) const;
  void xdotool(const std::string& args) const;
  // What an xdotool query about the game's window prints ("getwindowname").
  std::string query_window(const std::string& command) const;
  // What xprop says of one property of the game's window.
  std::string window_property(const std::string& name) const;
  // Waits for the game to end; its exit status, or none after the timeout.
  std::optional<int> wait_for_exit(std::chrono::seconds timeout);
  const std::filesystem::path& folder() const { return folder_; }
  // The folder the game was started from.
  std::filesystem::path working_folder() const { return folder_ / "elsewhere"; }
  pid_t pid() const { return pid_; }
  std::string read(const std::string& relative) const;
  // Writes the settings file of a player who turned self-voicing off, with
  // Python's pickle, whose format the file has (the screen reader speaks).
  void write_self_voicing_off() const;
  // Writes the settings file of a player who keeps the game's voice and set
  // the music to this volume (0.0-1.0).
  void write_music_volume(double volume) const;

 private:
  std::string window_id() const;
  // What the game's record says so far: how many key-downs it has taken,
  // and whether its last word is that it waits for a key.
  struct RecordState {
    std::size_t keys = 0;
    bool waiting = false;
  };
  RecordState record_state() const;
  // The first line at or after `from` that `wanted` accepts.
  std::optional<std::size_t> find_line(const std::function<bool(const std::string&)>& wanted,
                                       std::size_t from) const;

  std::filesystem::path folder_;
  std::string braille_host_;
  bool real_waits_ = false;
  bool sound_server_ = false;
  bool player_rights_ = false;
  // The game's record (ZW_LATENCY_LOG): it says when the game waits for a key.
  std::filesystem::path record_;
  bool hide_programs_ = false;
  std::string language_;
  std::filesystem::path program_;
  std::filesystem::path transcript_;  // relative to folder_
  bool installed_ = false;
  bool keep_folder_ = false;
  pid_t pid_ = -1;
};

}  // namespace zw::test
