// SPDX-License-Identifier: MIT
// The real game and a real brltty of the test's own: with self-voicing off
// every line the game hands the screen reader is on the braille display.
#include <brlapi.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <fstream>

#include "support/game_fixture.h"
#include "support/private_brltty.h"
#include "window/game_process.h"

namespace zw::test {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::StartsWith;

TEST(BrailleWindow, WithSelfVoicingOffTheGamesLinesAreOnTheDisplay) {
  ScratchFolder folder;
  PrivateBrltty brltty(folder.path(), 40);
  ASSERT_TRUE(brltty.running());
  GameProcess game;
  game.write_self_voicing_off();
  game.use_braille_server(brltty.host());
  game.start();

  auto at = game.wait_for_line("Press any key to start.");
  ASSERT_TRUE(at);
  EXPECT_TRUE(brltty.wait_until_showing("Press any key to start.", 60s))
      << "the display shows \"" << brltty.showing() << "\"";
  std::size_t i = game.press_until("space", "Please choose an option.", *at);
  // Lines in quick succession may replace each other before the display
  // shows them; the one the menu waits on stays.
  ASSERT_TRUE(game.waits_for_a_key()) << "the menu never waited for a key";
  // What a 40-cell display shows of it: its first 40 characters.
  std::string waiting_on = game.transcript().back().substr(0, 40);
  while (!waiting_on.empty() && waiting_on.back() == ' ') waiting_on.pop_back();
  EXPECT_TRUE(brltty.wait_until_showing(waiting_on, 60s)) << "the display shows \"" << brltty.showing() << "\"";
  auto shown = brltty.shown();
  auto title = std::find(shown.begin(), shown.end(), "Press any key to start.");
  auto menu = std::find(title, shown.end(), waiting_on);
  EXPECT_NE(menu, shown.end()) << "the menu's line came after the title's";
  game.press_until("q", "Thank you for playing!", i);
  EXPECT_TRUE(game.wait_for_exit(60s));
  EXPECT_EQ(game.read("data/Errors.log"), "");
}

TEST(BrailleWindow, WithSelfVoicingOnTheDisplayIsLeftAlone) {
  ScratchFolder folder;
  PrivateBrltty brltty(folder.path(), 40);
  ASSERT_TRUE(brltty.running());
  GameProcess game;
  game.use_braille_server(brltty.host());
  game.start();

  RootClient screen_reader(brltty.host());
  ASSERT_TRUE(screen_reader.open());
  ASSERT_TRUE(game.wait_for_line("Press any key to start."));
  // Once the title waits for a key, every line so far has been given out.
  ASSERT_TRUE(game.waits_for_a_key()) << "the title never waited for a key";
  // brltty's own texts only: its banner may still come and go on a busy machine.
  EXPECT_THAT(brltty.shown(), AllOf(Contains("no screen"), Each(AnyOf(Eq("no screen"), StartsWith("BRLTTY ")))))
      << "only brltty's own text";
  // Nor does the game hold the display: its panning keys go elsewhere.
  brltty.press("FWINRT");
  EXPECT_THAT(screen_reader.keys(60s, 1000ms),
              ElementsAre(std::uint64_t{BRLAPI_KEY_TYPE_CMD | BRLAPI_KEY_CMD_FWINRT}));
}

}  // namespace
}  // namespace zw::test
