// The built game in a real window: keys from xdotool, lines read back from
// its transcript.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "build_settings.h"
#include "window/game_process.h"

namespace zw::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

std::string clipboard_text() {
  FILE* p = popen("timeout 5 xclip -o -selection clipboard 2>/dev/null", "r");
  if (!p) return "";
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

// Shows what the game said when a check fails.
void print_transcript_on_failure(const GameProcess& game) {
  if (!::testing::Test::HasFailure()) return;
  std::string all;
  for (const auto& line : game.transcript()) all += "  | " + line + "\n";
  std::printf("The game's transcript:\n%s", all.c_str());
}

TEST(GameWindow, TitleThenANewGameOnEasyThenGoodbye) {
  GameProcess game;
  game.start();
  struct OnExit {
    const GameProcess& g;
    ~OnExit() { print_transcript_on_failure(g); }
  } on_exit{game};
  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at) << "the title never asked for a key";
  auto lines = game.transcript();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Zestwick is loading, one moment please...");
  EXPECT_EQ(lines[1], "Quillmoor is proud to bring you...");
  EXPECT_EQ(lines[2], "Zestwick");

  std::size_t i = game.press_until("space", "Please choose an option.", *at);
  i = game.press_until("s", "What is your name?", i);
  std::this_thread::sleep_for(500ms);
  game.xdotool("type --delay 120 Zo\u00eb");
  i = game.press_until("Return", "You entered, Zo\u00eb. Is this ok?", i);
  EXPECT_TRUE(game.wait_for_line("Zo\u00eb", i - 1));
  // Yes, then a key during the story skips the rest of it.
  i = game.press_until("y", "You woke up early one morning, excited that your parents have finally decided to "
                            "allow you to earn your own money. ", i);
  game.xdotool("key space");
  // In these menus the chosen entry is spoken again after its announcement.
  i = *game.wait_for_line("Easy", *game.wait_for_line("Select the difficulty level.", i));
  i = game.press_until("e", "Easy", i + 1);
  i = *game.wait_for_line("Earn $200.00 in 30 days.", *game.wait_for_line("Select your goal.", i));
  i = game.press_until("e", "Earn $200.00 in 30 days.", i + 1);
  auto gift = game.wait_for_line("What luck! Your parents have given you $25.00 to help you get started.", i);
  ASSERT_TRUE(gift);
  auto menu = game.wait_for_line("Use your tablet computer", *gift);
  ASSERT_TRUE(menu) << "the main menu never appeared";
  game.press_until("F4", "Thank you for playing!", *menu);

  auto status = game.wait_for_exit(30s);
  ASSERT_TRUE(status) << "the game did not end after F4";
  EXPECT_EQ(*status, 0);
  EXPECT_TRUE(game.wait_for_line("See you next time.", *menu, 1s));
  EXPECT_EQ(clipboard_text(), build::web_address);
  EXPECT_EQ(game.read("data/Errors.log"), "");
}

TEST(GameWindow, MissingSoundArchiveIsLoggedAndTheGameEnds) {
  GameProcess game(false);
  game.start();
  auto status = game.wait_for_exit(30s);
  ASSERT_TRUE(status) << "the game hung without its sound archive";
  EXPECT_NE(*status, 0);
  EXPECT_THAT(game.read("data/Errors.log"), HasSubstr("sfx.zip"));
}

}  // namespace
}  // namespace zw::test
