// SPDX-License-Identifier: MIT
// A whole day through the main menu: sell lemonade, hear the report, the night
// falls and the main menu comes back, then the player quits.
#include <cstdio>

#include "input/transitions.h"
#include "shell/main_menu.h"
#include "shell/start_menu.h"
#include "business/game.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using ::testing::Contains;

class WholeDayTest : public GameTest {
 protected:
  void answer(const std::string& typed) {
    sp.press(ev::typed(typed));
    sp.press(ev::enter());
    sp.press(ev::letter('y'));
  }
};

TEST_F(WholeDayTest, ASunnyDayOfSellingEndsInTheNextMorningsMainMenu) {
  Stand& stand = game.stand;
  stand.name = "Al";
  stand.lemons = 12;
  stand.sugar_bags = 5;
  stand.cups = 20;
  stand.goal = Goal{200_dollars, 30};
  game.tablet.daily_weather = Weather::sunny;
  game.tablet.raining = false;

  sp.press(ev::letter('s'));  // Sell Lemonade
  sp.press(ev::letter('t'));  // The park
  answer("4");
  answer("4");
  answer("0.50");
  sp.press(ev::letter('y'));  // sure of the price
  sp.press(ev::space());      // the day opens
  sp.press(ev::space());      // no more customers today
  sp.press(ev::space());      // after the report
  sp.press(ev::letter('q'));  // Quit the game, the next morning

  int status = -1;
  try {
    main_loop(session, game);
  } catch (const ProgramEnds& end) {
    status = end.status;
  } catch (const ScriptEnded&) {
    ADD_FAILURE() << "the game waited for a key the script did not have";
  }
  EXPECT_EQ(status, 0);
  auto heard = sp.heard();
  if (::testing::Test::HasFailure())
    for (const auto& line : heard) std::printf("  | %s\n", line.c_str());
  EXPECT_THAT(heard, Contains("The day comes to a close and a new day begins."));
  EXPECT_EQ(heard.back(), "See you next time.");
  EXPECT_EQ(game.stand.day, 2);
  EXPECT_EQ(game.stand.glasses_sold.today, 0);  // folded into the totals overnight
  EXPECT_GT(game.stand.glasses_sold.overall, 0);
  EXPECT_EQ(game.stand.profits.overall, 50_cents * game.stand.glasses_sold.overall);
  EXPECT_EQ(game.stand.cash, start_cash + game.stand.profits.overall);
  EXPECT_LT(game.stand.cups, 20);
}

}  // namespace
}  // namespace zw::test
