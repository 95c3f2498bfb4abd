// SPDX-License-Identifier: MIT
// The inventory screen: the stock of the moment, and what each item is for.
#include "screens/inventory.h"
#include "input/transitions.h"
#include "output/word_wrap.h"
#include "business/game.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using ::testing::ElementsAreArray;

const std::string heading = "You have the following items in your inventory:";

class InventoryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.stand.lemons = 12;
    game.stand.sugar_bags = 5;
    game.stand.cups = 20;
    game.stand.boards = 2;
  }

  bool went_to_main_menu() {
    try {
      inventory_screen(session, game.stand);
    } catch (const GoToMainMenu&) {
      return true;
    } catch (const ScriptEnded&) {
    }
    return false;
  }
};

TEST_F(InventoryTest, EachEntryIsExplainedAndTheScreenComesBack) {
  struct Case {
    std::vector<Event> keys;
    std::vector<std::string> browsed;  // entries heard while choosing, the chosen one last
    std::string explanation;
  };
  const Case cases[] = {
      {{ev::letter('l')},
       {"Lemons = 12."},
       "Lemons are the prime ingredient in lemonade. Add too many lemons to the mix and it will taste too sour. "
       "Add too little and your lemonade will taste weak."},
      // B finds the sugar, the first entry beginning with it, not the poster board.
      {{ev::letter('b')},
       {"Bags of sugar = 5 (equivalent to 15cups.)"},
       "Sugar adds the sweetness factor to lemonade. Too much sugar will over-power the taste of lemons, adding "
       "too little sugar will make the lemonade taste sour."},
      {{ev::letter('d')},
       {"Disposable cups = 20."},
       "you need these to serve lemonade. Drinks are often served in cups."},
      {{ev::key(key::up), ev::enter()},
       {"Blank poster board = 2."},
       "Blank posters are needed to make advertising signs. Advertising helps attract customers to your "
       "business."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.browsed.back());
    sp.record.clear();
    for (const Event& e : c.keys) sp.press(e);
    sp.press(ev::space());  // the key wait
    sp.press(ev::escape());
    EXPECT_TRUE(went_to_main_menu());

    // No prompt: the heading, then straight to the first entry.
    std::vector<std::string> expected = {heading, "Lemons = 12."};
    expected.insert(expected.end(), c.browsed.begin(), c.browsed.end());
    for (const auto& line : word_wrap(c.explanation, 70)) expected.push_back(line);
    expected.insert(expected.end(), {"Press any key to continue.", heading, "Lemons = 12."});
    EXPECT_THAT(sp.heard(), ElementsAreArray(expected));
  }
}

TEST_F(InventoryTest, EntriesShowTheStockOfTheMomentAndEscapeLeaves) {
  struct Case {
    int lemons, sugar, cups, boards;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {0, 0, 0, 0,
       {"Lemons = 0.", "Bags of sugar = 0 (equivalent to 0cups.)", "Disposable cups = 0.",
        "Blank poster board = 0."}},
      {7, 1, 150, 11,
       {"Lemons = 7.", "Bags of sugar = 1 (equivalent to 3cups.)", "Disposable cups = 150.",
        "Blank poster board = 11."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries.front());
    sp.record.clear();
    game.stand.lemons = c.lemons;
    game.stand.sugar_bags = c.sugar;
    game.stand.cups = c.cups;
    game.stand.boards = c.boards;
    sp.press({ev::key(key::down)});
    sp.press({ev::key(key::down)});
    sp.press({ev::key(key::down)});
    sp.press(ev::escape());
    EXPECT_TRUE(went_to_main_menu());

    std::vector<std::string> expected = {heading};
    expected.insert(expected.end(), c.entries.begin(), c.entries.end());
    EXPECT_THAT(sp.heard(), ElementsAreArray(expected));
    EXPECT_EQ(game.stand.lemons, c.lemons);
    EXPECT_EQ(game.stand.boards, c.boards);
  }
}

}  // namespace
}  // namespace zw::test
