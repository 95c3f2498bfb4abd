// SPDX-License-Identifier: MIT
// The advertising screen: checking the posters out, and making posters from
// blank boards, which ends the day.
#include <algorithm>

#include "screens/advertising.h"
#include "input/transitions.h"
#include "output/word_wrap.h"
#include "business/game.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using ::testing::ElementsAreArray;

// Heard twice in a row when it is chosen: once as the entry the screen opens on, and again when
// its key is pressed.
const std::string check_entry = "Check how many advertising posters I have out now";
// At 84 characters this is longer than the 70-column wrap, so it is heard as more than one line.
// Expected lists must pass it through spoken() rather than hold it whole.
const std::string amount_question =
    "How many advertising posters do you wish to make and set up around the neighborhood?";
const std::string night_line = "The day comes to a close and a new day begins.";

// The lines heard for these messages: each text wrapped as it is spoken.
std::vector<std::string> spoken(std::initializer_list<std::string> texts) {
  std::vector<std::string> lines;
  for (const auto& text : texts)
    for (auto& line : word_wrap(text, 70)) lines.push_back(std::move(line));
  return lines;
}

// The box's echo and confirmation of a typed amount, "Yes" chosen.
std::vector<std::string> confirmed(const std::string& amount) {
  // "Yes" is expected twice, the same pattern as check_entry: the entry that is already current is
  // heard again when its letter picks it.
  return {amount, "You entered, " + amount + ". Is this ok?", "Yes", "Yes"};
}

// Joins expected line lists in reading order. The left side is taken by value, so a chain of +
// grows a temporary and leaves the named lists alone. A bare braced list cannot be an operand,
// which is why callers spell out the vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class AdvertisingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.stand.goal = Goal{200_dollars, 30};  // a game in progress, far from decided
  }

  // Runs the screen until it leaves for the main menu; false when the script
  // ran out first.
  bool went_to_main_menu() {
    // The screen reports leaving by throwing, so the catch is the success path. A plain return
    // counts as false, just like a script that ran out, and any other exception escapes and fails
    // the test.
    try {
      advertising_screen(session, game);
    } catch (const GoToMainMenu&) {
      return true;
    } catch (const ScriptEnded&) {
    }
    return false;
  }

  // The whole-number box: the amount typed, Enter, and "Yes" to confirm it.
  void answer(const std::string& amount) {
    // These presses are only queued here; the screen takes them once went_to_main_menu() runs.
    // They must therefore be scripted in the order the screen asks for them.
    sp.press(ev::typed(amount));
    sp.press(ev::enter());
    sp.press(ev::letter('y'));
  }

  // Counts over the whole record, so the figure is per case only where the record was cleared
  // first.
  long errors_played() const {
    auto effects = sp.of_kind("effect");
    return std::count_if(effects.begin(), effects.end(), [](const Happening& h) { return h.text == "sfx/error.ogg"; });
  }
};

TEST_F(AdvertisingTest, CheckingSpeaksThePostersOutAndAnEstimateOnlyWhenThereAreSome) {
  struct Case {
    int posters;
    std::vector<std::string> said;
  };
  // The estimate runs from the number of posters to three times that number: 4 posters give 4 to
  // 12. With 0 there is no estimate line at all.
  const Case cases[] = {
      {0, spoken({"You have placed 0 around the neighborhood."})},
      {1, spoken({"You have placed 1 around the neighborhood.",
                  "You think this will help you bring in anywhere from 1 to 3 additional customers."})},
      {4, spoken({"You have placed 4 around the neighborhood.",
                  "You think this will help you bring in anywhere from 4 to 12 additional customers."})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.posters);
    // The cases share one fixture, so without this the lines of earlier cases would still be in
    // heard().
    sp.record.clear();
    game.stand.posters = c.posters;
    sp.press(ev::letter('c'));
    sp.press(ev::space());  // the key wait
    // Checking returns to the screen instead of leaving it, so Escape is needed to end the run;
    // otherwise the script would run out.
    sp.press(ev::escape());
    EXPECT_TRUE(went_to_main_menu());

    // The first entry, chosen, the check, the key wait, then the screen again.
    EXPECT_THAT(sp.heard(), ElementsAreArray(std::vector<std::string>{check_entry, check_entry} + c.said +
                                             std::vector<std::string>{"Press any key to continue.", check_entry}));
    EXPECT_EQ(game.stand.posters, c.posters);
  }
}

TEST_F(AdvertisingTest, RefusedAmountsChangeNothingAndShowTheScreenAgain) {
  struct Case {
    int boards;
    std::string typed;  // empty: no entry box is expected
    std::string refusal;
    int boards_after;
  };
  // With 3 boards, 4 is one too many, while 0 and -2 are not amounts to make. Without boards the
  // refusal comes before any amount is asked for.
  const Case cases[] = {
      {3, "4", "Invalid amount.", 3},
      {3, "0", "Invalid amount.", 3},
      {3, "-2", "Invalid amount.", 3},
      {0, "", "You do not have any poster boards.", 0},
      {-2, "", "You do not have any poster boards.", -2},  // a stock owing counts as none, and stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + " of " + std::to_string(c.boards));
    sp.record.clear();
    game.stand.boards = c.boards;
    // Starting above zero lets a wrongly removed poster show as well as a wrongly added one.
    game.stand.posters = 2;
    sp.press(ev::letter('p'));
    // Typed only when the box is expected; otherwise these keys would go to the key wait and the
    // menu.
    if (!c.typed.empty()) answer(c.typed);
    sp.press(ev::space());
    sp.press(ev::escape());
    EXPECT_TRUE(went_to_main_menu());

    std::vector<std::string> expected = {check_entry, "Put out more advertising posters"};
    if (!c.typed.empty())
      expected = expected +
                 spoken({"You have enough poster boards to make " + std::to_string(c.boards) + " advertising posters.",
                         amount_question}) +
                 confirmed(c.typed);
    expected = expected + std::vector<std::string>{c.refusal, "Press any key to continue.", check_entry};
    EXPECT_THAT(sp.heard(), ElementsAreArray(expected));
    EXPECT_EQ(errors_played(), 1);
    EXPECT_EQ(game.stand.boards, c.boards_after);
    EXPECT_EQ(game.stand.posters, 2);
    // No case sets the day, so this also shows that none of the refusals before it ended the day.
    EXPECT_EQ(game.stand.day, 1);
  }
}

// Posters lost to the night's weather, as the day change tells it.
int posters_lost(const std::vector<std::string>& heard) {
  // The count must open the line that holds the phrase: stoi reads the leading digits and throws
  // if there are none. Only the first match counts, and a night without losses gives 0.
  for (const auto& line : heard)
    if (line.find("lost to weather damage.") != std::string::npos) return std::stoi(line);
  return 0;
}

TEST_F(AdvertisingTest, MakingPostersUsesBoardsAndEndsTheDay) {
  struct Case {
    int boards, posters;
    std::string typed;
    int boards_after, posters_made;
    std::string made_line;
  };
  const Case cases[] = {
      {5, 0, "5", 0, 5, "You made 5 advertising posters and spend the day hanging them."},
      {5, 3, "2", 3, 2, "You made 2 advertising posters and spend the day hanging them."},
      {1, 0, "1", 0, 1, "You made 1 advertising posters and spend the day hanging them."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.made_line);
    sp.record.clear();
    // The case before ended its day, so the day goes back to 1 for the check for day 2 to hold
    // each time.
    game.stand.day = 1;
    game.stand.boards = c.boards;
    game.stand.posters = c.posters;
    sp.press(ev::letter('p'));
    answer(c.typed);
    // No Escape is scripted: making posters leaves for the main menu by itself.
    EXPECT_TRUE(went_to_main_menu());

    const std::vector<std::string> expected =
        std::vector<std::string>{check_entry, "Put out more advertising posters"} +
        spoken({"You have enough poster boards to make " + std::to_string(c.boards) + " advertising posters.",
                amount_question}) +
        confirmed(c.typed) + spoken({c.made_line, night_line});
    auto heard = sp.heard();
    // Stops the test here when too little was heard, because the range below would otherwise run
    // past the end of the vector.
    ASSERT_GE(heard.size(), expected.size());
    // Only the opening lines are compared, since what follows the night line depends on how the
    // night went.
    EXPECT_THAT(std::vector<std::string>(heard.begin(), heard.begin() + expected.size()),
                ElementsAreArray(expected));
    EXPECT_EQ(game.stand.boards, c.boards_after);
    // The night may take posters before the check, so its own report is subtracted: 3 posters plus
    // 2 made, with 1 reported lost, must leave 4.
    EXPECT_EQ(game.stand.posters, c.posters + c.posters_made - posters_lost(heard));
    EXPECT_EQ(game.stand.day, 2);
    EXPECT_EQ(errors_played(), 0);
  }
}

// Three posters are within the 5 boards but one more than the count has room for, so the limit on
// posters alone causes the refusal. The estimate is checked at the same size: 99999998 times 3 is
// 299999994, unclipped.
TEST_F(AdvertisingTest, PostersStopAtTheMostTheirCountHolds) {
  game.stand.posters = largest_count - 2;
  game.stand.boards = 5;
  sp.press(ev::letter('c'));
  sp.press(ev::space());
  sp.press(ev::letter('p'));
  answer("3");
  sp.press(ev::space());
  sp.press(ev::escape());
  EXPECT_TRUE(went_to_main_menu());

  const std::vector<std::string> heard = sp.heard();
  const std::vector<std::string> estimate =
      spoken({"You think this will help you bring in anywhere from 99999998 to 299999994 additional customers."});
  // The estimate wraps into several lines, so it is searched for as an unbroken run rather than as
  // a single element.
  EXPECT_NE(std::search(heard.begin(), heard.end(), estimate.begin(), estimate.end()), heard.end());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Invalid amount."), 1);
  EXPECT_EQ(game.stand.posters, largest_count - 2);
  EXPECT_EQ(game.stand.boards, 5);
  EXPECT_EQ(game.stand.day, 1);
}

TEST_F(AdvertisingTest, EscapeLeavesSilentlyAndGoBackSaysSo) {
  struct Case {
    Event key;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {ev::escape(), {check_entry}},
      {ev::letter('g'), {check_entry, "Go back", "Exiting menu."}},
  };
  for (const auto& c : cases) {
    sp.record.clear();
    sp.press(c.key);
    EXPECT_TRUE(went_to_main_menu());
    // No prompt before the first entry, and nothing after leaving but the farewell line.
    EXPECT_THAT(sp.heard(), ElementsAreArray(c.heard));
  }
}

}  // namespace
}  // namespace zw::test
