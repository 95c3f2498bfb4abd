// SPDX-License-Identifier: MIT
// The built game in a real window: keys from xdotool, lines read back from
// its transcript.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "build_settings.h"
#include "window/game_process.h"
#include "window/transcript_on_failure.h"

namespace zw::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

std::string clipboard_text() { return command_output("timeout 30 xclip -o -selection clipboard 2>/dev/null"); }

TEST(GameWindow, TitleThenANewGameOnEasyThenGoodbye) {
  GameProcess game;
  game.use_real_waits();  // the title as a player hears it, at its own length
  game.start();
  TranscriptOnFailure on_failure(game);
  // While the sounds load and the loading music fades, the small red loading
  // window stands alone.
  ASSERT_TRUE(game.wait_for_line("Zestwick is loading, one moment please..."));
  EXPECT_THAT(game.query_window("getwindowgeometry"), HasSubstr("Geometry: 100x100"));
  EXPECT_EQ(game.query_window("getwindowname"), "Zestwick 1.0.0\n");
  // The icon from the game folder's data/zestwick.png.
  EXPECT_THAT(game.window_property("_NET_WM_ICON"), HasSubstr("Icon (64 x 64):"));
  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at) << "the title never asked for a key";
  auto lines = game.transcript();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Zestwick is loading, one moment please...");
  EXPECT_EQ(lines[1], "Quillmoor is proud to bring you...");
  EXPECT_EQ(lines[2], "Zestwick");

  std::size_t i = game.press_until("space", "Please choose an option.", *at);
  i = game.press_until("s", "What is your name?", i);
  i = game.type_into_entry_box("Zo\u00eb", i);
  i = game.press_until("Return", "You entered, Zo\u00eb. Is this ok?", i);
  EXPECT_TRUE(game.wait_for_line("Zo\u00eb", i - 1));
  // Yes, then a key during the story skips the rest of it.
  i = game.press_until("y", "You woke up early one morning, excited that your parents have finally decided to "
                            "allow you to earn your own money. ", i);
  game.xdotool("key space");
  // In these menus the chosen entry is spoken again after its announcement.
  i = game.wait_for_line("Easy", game.wait_for_line("Select the difficulty level.", i).value()).value();
  i = game.press_until("e", "Easy", i + 1);
  i = game.wait_for_line("Earn $200.00 in 30 days.", game.wait_for_line("Select your goal.", i).value()).value();
  i = game.press_until("e", "Earn $200.00 in 30 days.", i + 1);
  auto gift = game.wait_for_line("What luck! Your parents have given you $25.00 to help you get started.", i);
  ASSERT_TRUE(gift);
  auto menu = game.wait_for_line("Use your tablet computer", *gift);
  ASSERT_TRUE(menu) << "the main menu never appeared";
  game.press_until("F4", "Thank you for playing!", *menu);

  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status) << "the game did not end after F4";
  EXPECT_EQ(*status, 0);
  EXPECT_TRUE(game.wait_for_line("See you next time.", *menu, 1s));
  EXPECT_EQ(clipboard_text(), build::web_address);
  EXPECT_EQ(game.read("data/Errors.log"), "");
}

// A saved game written by another program: the byte format is a public one.
void write_save_with_python(const GameProcess& game) {
  std::string script = R"(import pickle
save = {"pname": "Zo\u00eb", "lemons": 12, "sugar": 5, "cups": 20, "cash": 31.5,
        "glasses_sold": [0, 14], "profits": [0, 10.5], "day": 3,
        "day_list": ["Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Monday", "Tuesday"],
        "daily_weather": "sunny", "rain": 0, "goal": [200.0, 30], "sale": [], "event_list": [],
        "orders": [], "boards": 2, "posters": 0, "speedplay": 0, "mode": 1, "cart": []}
open("data/psave", "wb").write(pickle.dumps(save, protocol=3))
)";
  std::ofstream(game.folder() / "write_save.py") << script;
  std::string cmd = "cd '" + game.folder().string() + "' && python3 write_save.py";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
}

TEST(GameWindow, ASavedGameIsGreetedAndContinued) {
  GameProcess game;
  write_save_with_python(game);
  game.start();
  TranscriptOnFailure on_failure(game);
  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at);
  std::size_t i = game.press_until("space", "Welcome back Zo\u00eb!", *at);
  i = game.wait_for_line("Start a new game", i).value();
  i = game.press_until("c", "continue a game", i + 1);
  auto menu = game.wait_for_line("Use your tablet computer", i);
  ASSERT_TRUE(menu) << "continuing did not reach the main menu";
  game.press_until("q", "Thank you for playing!", *menu);
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(game.read("data/Errors.log"), "");
}

TEST(GameWindow, MissingSoundArchiveIsLoggedAndTheGameEnds) {
  GameProcess game(false);
  game.start();
  auto status = game.wait_for_exit(60s);
  ASSERT_TRUE(status) << "the game hung without its sound archive";
  EXPECT_NE(*status, 0);
  EXPECT_THAT(game.read("data/Errors.log"), HasSubstr("sfx.zip"));
}

}  // namespace
}  // namespace zw::test
