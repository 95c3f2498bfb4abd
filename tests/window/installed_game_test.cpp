// SPDX-License-Identifier: MIT
// The installed game (from the Debian packages) in a real window, with a home
// folder of its own: a new game saved there, and greeted by name next time;
// after an upgrade, the same save continued. Runs when ZW_INSTALLED_GAME names
// the installed program, as the package test does; skipped otherwise.
// ZW_INSTALLED_HOME names the player's home folder, which is then kept, so
// that the package test can upgrade the game between the two tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "window/game_process.h"
#include "window/transcript_on_failure.h"

namespace zw::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

unsigned permissions_of(const fs::path& p) {
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

std::optional<GameProcess::Installed> installed_game() {
  const char* program = std::getenv("ZW_INSTALLED_GAME");
  if (!program) return std::nullopt;
  const char* home = std::getenv("ZW_INSTALLED_HOME");
  return GameProcess::Installed{program, home ? home : ""};
}

TEST(InstalledGame, SavesInTheHomeFolderAndGreetsThePlayerNextTime) {
  auto installed = installed_game();
  if (!installed) GTEST_SKIP() << "ZW_INSTALLED_GAME names no installed program";
  const char* program = std::getenv("ZW_INSTALLED_GAME");
  GameProcess game(*installed);
  TranscriptOnFailure on_failure(game);

  // First run: a new game on Easy, saved from the tablet.
  game.start();
  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at) << "the installed game never reached its title";
  // The icon from the hicolor theme beside the program.
  EXPECT_THAT(game.window_property("_NET_WM_ICON"), ::testing::HasSubstr("Icon (64 x 64):"));
  std::size_t i = game.press_until("space", "Please choose an option.", *at);
  i = game.press_until("s", "What is your name?", i);
  i = game.type_into_entry_box("Zo\u00eb", i);
  i = game.press_until("Return", "You entered, Zo\u00eb. Is this ok?", i);
  i = game.press_until("y", "You woke up early one morning, excited that your parents have finally decided to "
                            "allow you to earn your own money. ", i);
  game.xdotool("key space");
  i = game.wait_for_line("Easy", game.wait_for_line("Select the difficulty level.", i).value()).value();
  i = game.press_until("e", "Easy", i + 1);
  i = game.wait_for_line("Earn $200.00 in 30 days.", game.wait_for_line("Select your goal.", i).value()).value();
  i = game.press_until("e", "Earn $200.00 in 30 days.", i + 1);
  auto menu = game.wait_for_line("Use your tablet computer", i);
  ASSERT_TRUE(menu) << "the main menu never appeared";
  i = game.press_until("u", "Weather", *menu);
  for (const char* entry : {"Shopping", "Banking", "Local Events", "Save your progress"})
    i = game.press_until("Down", entry, i + 1);
  i = game.press_until("Return", "Gamed Saved.", i + 1);
  game.press_until("F4", "Thank you for playing!", i);
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status) << "the game did not end after F4";
  EXPECT_EQ(*status, 0);

  const fs::path saves = game.folder() / ".local/share/zestwick";
  const fs::path logs = game.folder() / ".local/state/zestwick";
  EXPECT_TRUE(fs::exists(saves / "psave"));
  EXPECT_TRUE(fs::exists(saves / "dsave"));
  EXPECT_TRUE(fs::exists(logs / "text output.txt"));
  EXPECT_EQ(permissions_of(saves), 0700u);
  EXPECT_EQ(permissions_of(logs), 0700u);
  EXPECT_EQ(game.read(".local/state/zestwick/Errors.log"), "");
  // Nothing lands in the folder it was started from.
  EXPECT_TRUE(fs::is_empty(game.working_folder()));

  // Second run: the save in the home folder greets the player by name.
  std::size_t before = game.transcript().size();
  game.start();
  at = game.wait_for_line("Press any key to start.", before);
  ASSERT_TRUE(at) << "the second run never reached its title";
  i = game.press_until("space", "Welcome back Zo\u00eb!", *at);
  i = game.wait_for_line("Start a new game", i).value();
  // Help opens the installed page.
  i = game.press_until("h", "Press ENTER, RETURN or SPACE to continue.", i);
  // The browser is started beside the game; it writes down its address in its own time.
  std::string opened;
  for (auto end = std::chrono::steady_clock::now() + 60s;
       (opened = game.read("browser.log")).empty() && std::chrono::steady_clock::now() < end;)
    std::this_thread::sleep_for(100ms);
  const fs::path page = fs::path(program).parent_path().parent_path() / "share/games/zestwick/help.html";
  EXPECT_THAT(opened, ::testing::HasSubstr(page.string()));
  i = game.press_until("Return", "Please choose an option.", i);
  game.press_until("F4", "Thank you for playing!", i);
  status = game.wait_for_exit(60s);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(game.read(".local/state/zestwick/Errors.log"), "");
}

// Run after the package test has upgraded the game over the first test's home.
TEST(InstalledGame, AnUpgradedGameContinuesTheSave) {
  auto installed = installed_game();
  if (!installed || installed->home.empty()) GTEST_SKIP() << "ZW_INSTALLED_HOME names no player's home";
  GameProcess game(*installed);
  ASSERT_TRUE(fs::exists(game.folder() / ".local/share/zestwick/psave")) << "no save to continue";
  TranscriptOnFailure on_failure(game);
  std::size_t before = game.transcript().size();
  game.start();
  auto at = game.wait_for_line("Press any key to start.", before);
  ASSERT_TRUE(at) << "the upgraded game never reached its title";
  std::size_t i = game.press_until("space", "Welcome back Zo\u00eb!", *at);
  // A first letter chooses its entry: "continue a game", then the main menu.
  i = game.press_until("c", "Select an available option.", i);
  i = game.press_until("c", "You have the following items in your inventory:", i);
  game.press_until("F4", "Thank you for playing!", i);
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(game.read(".local/state/zestwick/Errors.log"), "");
}

}  // namespace
}  // namespace zw::test
