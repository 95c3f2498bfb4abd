// SPDX-License-Identifier: MIT
// The real game meeting faults of the machine around it: a screen reader's
// server that takes the connection and never answers, folders it cannot
// write in, and no clipboard helper. The game must go on playing through them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "build_settings.h"
#include "state/save_format.h"
#include "support/build_paths.h"
#include "support/environment_variable.h"
#include "support/mute_speech_server.h"
#include "support/planted_files.h"
#include "support/slow_speech_server.h"
#include "window/game_process.h"
#include "window/transcript_on_failure.h"

namespace zw::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

TEST(GameFaults, AScreenReaderServerThatNeverAnswersDoesNotStopTheGame) {
  struct Case {
    const char* name;
    MuteSpeechServer::Answers answers;
    bool from_the_start;  // else it appears while the game is at its start menu
  };
  const Case cases[] = {
      {"silent from the start", MuteSpeechServer::Answers::nothing, true},
      {"answers the set-up only, from the middle of the game", MuteSpeechServer::Answers::set_up_only, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameProcess game;
    game.write_self_voicing_off();  // every line after the loading one goes to the screen reader
    const auto socket = game.folder() / "no-speechd.sock";  // where the game looks for its server
    std::unique_ptr<MuteSpeechServer> server;
    if (c.from_the_start) server = std::make_unique<MuteSpeechServer>(socket, c.answers);
    game.start();
    TranscriptOnFailure on_failure(game);

    auto at = game.wait_for_line("Press any key to start.");
    ASSERT_TRUE(at) << "the game stopped before its title";
    std::size_t i = game.press_until("space", "Please choose an option.", *at);
    i = game.wait_for_line("Start game", i).value();
    if (!server) server = std::make_unique<MuteSpeechServer>(socket, c.answers);
    // The next line is tried on the server within the game's 5 s between
    // tries; the game plays on meanwhile and after.
    i = game.press_until("Down", "help", i);
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (server->connections() == 0 && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(50ms);
    ASSERT_GE(server->connections(), 1) << "the game never tried the server";
    i = game.press_until("Down", "View credits", i);
    game.press_until("F4", "Thank you for playing!", i);
    auto status = game.wait_for_exit(60s);
    ASSERT_TRUE(status) << "the game never ended";
    EXPECT_EQ(*status, 0);
  }
}

// A screen reader's server on a busy machine: it speaks the protocol
// correctly but takes 120 ms over every reply. Every line of a browse of the
// start menu and of the farewell still reaches it, in order.
TEST(GameFaults, AScreenReaderServerThatAnswersSlowlyGetsEveryLineInOrder) {
  GameProcess game;
  game.write_self_voicing_off();  // every line after the loading one goes to the screen reader
  SlowSpeechServer server(game.folder() / "no-speechd.sock", 120ms);
  ASSERT_TRUE(server.listening());
  game.start();
  TranscriptOnFailure on_failure(game);

  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at) << "the game stopped before its title";
  std::size_t i = game.press_until("space", "Please choose an option.", *at);
  i = game.wait_for_line("Start game", i).value();
  for (const char* entry : {"help", "View credits", "Options", "Quit"}) i = game.press_until("Down", entry, i);
  i = game.press_until("Up", "Options", i);
  game.press_until("F4", "Thank you for playing!", i);
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status) << "the game never ended";
  EXPECT_EQ(*status, 0);

  // The transcript has every line; all but the loading line went to the
  // screen reader.
  const auto transcript = game.transcript();
  ASSERT_GE(transcript.size(), 2u);
  const std::vector<std::string> sent(transcript.begin() + 1, transcript.end());
  EXPECT_EQ(server.said(), sent);
  EXPECT_EQ(sent.back(), "See you next time.");
  EXPECT_EQ(game.read("data/Errors.log"), "");
}

// A Spanish catalogue cut to 100 bytes crashed gettext before the game's
// window opened. Checked first, it is not used: the game plays in English and
// the log says which file and why.
TEST(GameFaults, ADamagedCatalogueLeavesTheGameInEnglishAndTheLogSaysWhy) {
  GameProcess game;
  const auto catalogue = game.folder() / "locale/es/LC_MESSAGES/zestwick.mo";
  std::filesystem::create_directories(catalogue.parent_path());
  std::filesystem::copy_file(built_game_folder() / "locale/es/LC_MESSAGES/zestwick.mo", catalogue);
  std::filesystem::resize_file(catalogue, 100);
  game.use_language("es");
  game.start();
  TranscriptOnFailure on_failure(game);

  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at) << "the game did not reach its title in English";
  std::size_t i = game.press_until("space", "Please choose an option.", *at);
  game.press_until("F4", "Thank you for playing!", i);
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status) << "the game never ended";
  EXPECT_EQ(*status, 0);
  const std::string log = game.read("data/Errors.log");
  EXPECT_THAT(log, HasSubstr("locale/es/LC_MESSAGES/zestwick.mo is not used: "));
  EXPECT_THAT(log, HasSubstr("runs past the end of the file (100 bytes); the game speaks English\n"));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// A save the game could not read or draw ended it before its start menu: a
// save that is a link to itself or a socket (opening it failed), and a saved
// name that the font draws nothing of (zero-width spaces alone, or NULs).
// The first is now refused with one line in the log and the game plays as
// without a save; the second is greeted, spoken and written whole, as is a
// zero-width space typed alone into the entry box.
TEST(GameFaults, ASaveTheGameCannotReadOrDrawLeavesItPlaying) {
  auto planted = [](const std::string& what) {
    for (const Planted& p : planted_files())
      if (p.what == what) return p.plant;
    throw std::logic_error("no planted file is " + what);
  };
  const struct Case {
    const char* what;
    void (*put)(const std::filesystem::path&);  // else a save whose name is 120 of `character`
    std::string character;
  } cases[] = {
      {"a save that is a link to itself", planted("a link to itself"), ""},
      {"a save that is a socket", planted("a socket"), ""},
      {"a name of zero-width spaces", nullptr, "\u200B"},
      {"a name of NULs", nullptr, std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameProcess game;
    const auto save = game.folder() / "data/psave";
    std::string name;
    for (int n = 0; n < 120; ++n) name += c.character;
    if (c.put)
      c.put(save);
    else
      std::ofstream(save, std::ios::binary) << encode(Map{{"pname", name}});
    game.start();
    TranscriptOnFailure on_failure(game);

    auto at = game.wait_for_line("Press any key to start.");
    ASSERT_TRUE(at) << "the game stopped before its title";
    std::size_t i = game.press_until("space", "Please choose an option.", *at);
    auto first = game.wait_for_line(c.put ? "Start game" : "Start a new game", i);
    ASSERT_TRUE(first) << "no start menu";
    i = *first;
    if (c.character == "\u200B") {
      // The entry box draws a name of a zero-width space alone, then the
      // question spoken over it holds it.
      i = game.press_until("s", "What is your name?", i);
      i = game.type_into_entry_box("\u200B", i);
      i = game.press_until("Return", "You entered, \u200B. Is this ok?", i);
    }
    game.press_until("F4", "Thank you for playing!", i);
    auto status = game.wait_for_exit(30s);
    ASSERT_TRUE(status) << "the game never ended";
    EXPECT_EQ(*status, 0);

    const std::string log = game.read("data/Errors.log");
    // The lines between the title's prompt and the start menu's: the
    // greeting, wrapped over lines as any long line is.
    std::string greeting;
    const auto lines = game.transcript();
    for (std::size_t n = *at + 1; n < lines.size() && lines[n] != "Please choose an option."; ++n) greeting += lines[n];
    if (c.put) {
      EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
      EXPECT_THAT(log, HasSubstr("data/psave could not be read: "));
      EXPECT_EQ(greeting, "");
    } else {
      EXPECT_EQ(log, "");
      // It holds the name whole (where the lines break, a blank may go).
      std::erase(greeting, ' ');
      EXPECT_EQ(greeting, "Welcomeback" + name + "!");
    }
  }
}

// The game's record of its spoken lines (ZW_LATENCY_LOG), read while the
// transcript cannot be written.
std::size_t lines_spoken(const GameProcess& game) {
  std::istringstream record(game.read("spoken.txt"));
  std::size_t n = 0;
  for (std::string line; std::getline(record, line);) n += line.rfind("speech ", 0) == 0;
  return n;
}

// The number of lines spoken once at least `count` are and the game waits
// for a key, or none yet.
std::optional<std::size_t> spoken_and_waiting(const GameProcess& game, std::size_t count) {
  // The wait first: the lines before it are in the record by then.
  if (!game.waits_for_a_key(0ms)) return std::nullopt;
  const std::size_t spoken = lines_spoken(game);
  return spoken >= count ? std::optional(spoken) : std::nullopt;
}

// A game folder on a read-only disk sends the player's files to the home
// folder; when that cannot be written either, the game says why once on
// standard error, keeps this game's files in a stand-in folder, and plays.
TEST(GameFaults, AReadOnlyDataFolderAndHomeCostTheSavedFilesNotTheGame) {
  if (!GameProcess::can_make_data_read_only()) GTEST_SKIP() << "no read-only mount allowed here";
  GameProcess game;
  // The home's folders for the game already there, under the data folder, so
  // that they turn read-only with it.
  const auto home = game.folder() / "data" / "home";
  for (const char* folder : {".local/share/zestwick", ".local/state/zestwick"}) {
    std::filesystem::create_directories(home / folder);
    if (geteuid() != 0)
      std::filesystem::permissions(home / folder, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
  }
  std::filesystem::create_directories(game.folder() / "tmp");
  EnvironmentVariable home_variable("HOME", home.string());
  EnvironmentVariable no_data_home("XDG_DATA_HOME", "");
  EnvironmentVariable no_state_home("XDG_STATE_HOME", "");
  EnvironmentVariable temporary("TMPDIR", (game.folder() / "tmp").string());
  const auto record = game.folder() / "spoken.txt";
  EnvironmentVariable latency("ZW_LATENCY_LOG", record.string());
  game.start(/*read_only_data=*/true);
  TranscriptOnFailure on_failure(game);

  // The loading line, the maker's line, the title and its prompt: then it waits.
  std::optional<std::size_t> title;
  for (auto end = std::chrono::steady_clock::now() + 60s; !title && std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(50ms))
    title = spoken_and_waiting(game, 4);
  ASSERT_TRUE(title) << "the game did not speak its way to the title";
  // "Please choose an option." and the first entry.
  const std::size_t menu =
      game.press_until_seen("space", [&] { return spoken_and_waiting(game, *title + 2); }, "no start menu");
  game.press_until_seen(
      "F4", [&] { return lines_spoken(game) > menu ? std::optional(lines_spoken(game)) : std::nullopt; },
      "no farewell");
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status) << "the game never ended";
  EXPECT_EQ(*status, 0);
  EXPECT_GE(lines_spoken(game), menu + 2) << "no whole farewell was spoken";

  const std::string said = game.standard_error();
  const std::string reason = geteuid() == 0 ? "Read-only file system" : "Permission denied";
  auto count = [&](const std::string& part) {
    int n = 0;
    for (auto at = said.find(part); at != std::string::npos; at = said.find(part, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("cannot be written (" + reason + ")"), 1) << said;
  EXPECT_TRUE(game.transcript().empty());
  // This game's transcript went to the stand-in folder.
  bool transcribed = false;
  for (const auto& entry : std::filesystem::directory_iterator(game.folder() / "tmp"))
    transcribed = transcribed || std::filesystem::exists(entry.path() / "text output.txt");
  EXPECT_TRUE(transcribed);
}

TEST(GameFaults, WithoutXclipTheFarewellEndsCleanlyAndTheLogSaysWhy) {
  GameProcess game;
  game.hide_programs();
  game.start();
  TranscriptOnFailure on_failure(game);
  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at) << "the game never reached its title";
  std::size_t i = game.press_until("space", "Please choose an option.", *at);
  i = game.press_until("F4", "Thank you for playing!", i);
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status) << "the game did not end after F4";
  EXPECT_EQ(*status, 0);
  EXPECT_TRUE(game.wait_for_line("See you next time.", i, 1s));
  EXPECT_THAT(game.read("data/Errors.log"),
              HasSubstr("The clipboard will not keep \"" + std::string(build::web_address) +
                        "\" once the game has ended: xclip cannot be started (No such file or directory)"));
}

}  // namespace
}  // namespace zw::test
