// SPDX-License-Identifier: MIT
// Hundreds of days in a row on the scripted platform: screens are left by
// transitions, so the main menu waits at the same depth on the last morning
// as on the first. (The memory figures come from the long_game benchmark.)
#include <map>

#include "support/game_fixture.h"
#include "support/long_game.h"

namespace zw::test {
namespace {

using ::testing::IsEmpty;

TEST(LongGame, TheMainMenuWaitsAtTheSameDepthEveryMorning) {
  ScratchFolder folder;
  folder.write("sfx.zip", "");
  ScriptedPlatform sp;
  LongGame game(sp);
  std::map<int, std::ptrdiff_t> depth;  // by day
  const int status = game.play(300, [&](int day) { depth[day] = game.main_menu_stack(); });

  EXPECT_EQ(status, 0);
  EXPECT_EQ(game.day(), 300);
  EXPECT_EQ(game.selling_days(), 29);
  EXPECT_THAT(game.unanswered(), IsEmpty());
  EXPECT_EQ(folder.read("data/Errors.log"), "");
  ASSERT_EQ(depth.size(), 300u);
  EXPECT_GT(depth[1], 0);
  for (const auto& [day, bytes] : depth) EXPECT_EQ(bytes, depth[1]) << "on day " << day;
}

}  // namespace
}  // namespace zw::test
