// SPDX-License-Identifier: MIT
// A passer-by's draws and decisions: the taste test with what comes of it,
// the comments and the scoffs, each with the numbers it takes.
#include <gtest/gtest.h>

#include "business/passers_by.h"
#include "sim/queued_random.h"

namespace zw::test {
namespace {

// The passers-by's rolls run 2..100: the source is asked for 1..99.
int roll(int r) { return r - 1; }

SellingDay recipe(int lemons, int sugar) {
  SellingDay day;
  day.lemons_per_gallon = lemons, day.sugar_per_gallon = sugar, day.price = 50_cents;
  return day;
}

// The buyer is a young man; the comment roll is 49 (silent) outside speed play.
TEST(PasserBy, TheTasteTestFollowsTheRecipeTheLevelAndSpeedPlay) {
  struct Case {
    Difficulty level;
    bool speed_play;
    int lemons, sugar, taste;
    Taste result;
    const char* fault;
  };
  const Case cases[] = {
      {Difficulty::easy, false, 3, 1, 74, Taste::liked, nullptr},
      {Difficulty::easy, false, 7, 3, 75, Taste::second_glass, nullptr},
      {Difficulty::challenging, false, 5, 2, 84, Taste::liked, nullptr},
      {Difficulty::challenging, false, 5, 2, 85, Taste::second_glass, nullptr},
      {Difficulty::difficult, false, 5, 2, 89, Taste::liked, nullptr},
      {Difficulty::difficult, false, 5, 2, 90, Taste::second_glass, nullptr},
      {Difficulty::easy, false, 2, 3, 89, Taste::disliked, "weak"},
      {Difficulty::easy, false, 2, 3, 90, Taste::puts_off, "weak"},
      {Difficulty::easy, false, 8, 4, 2, Taste::disliked, "sour"},
      {Difficulty::easy, false, 2, 4, 2, Taste::disliked, "sweet"},
      {Difficulty::challenging, false, 8, 1, 84, Taste::disliked, "sour"},
      {Difficulty::challenging, false, 8, 1, 85, Taste::puts_off, "sour"},
      {Difficulty::difficult, false, 5, 4, 74, Taste::disliked, "sweet"},
      {Difficulty::difficult, false, 5, 4, 75, Taste::puts_off, "sweet"},
      {Difficulty::easy, true, 2, 3, 100, Taste::disliked, "weak"},              // nobody is put off in speed play
      {Difficulty::difficult, true, 5, 2, 100, Taste::second_glass, nullptr},  // but the second glass is sold
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << static_cast<int>(c.level) << " speed " << c.speed_play
                                    << " recipe " << c.lemons << "/" << c.sugar << " taste " << c.taste);
    QueuedRandom random({3, 0, 0, roll(c.taste)});
    if (!c.speed_play) random.queue({roll(49)});
    if (c.result == Taste::puts_off) random.queue({0});
    const PasserBy buyer(random);
    EXPECT_EQ(buyer.name, "a young man");
    const TasteTest tasted = buyer.taste(recipe(c.lemons, c.sugar), c.level, c.speed_play, random);
    EXPECT_EQ(tasted.taste, c.result);
    EXPECT_STREQ(tasted.fault ? tasted.fault : "", c.fault ? c.fault : "");
    EXPECT_FALSE(tasted.comment.has_value());
    EXPECT_EQ(tasted.discouraged.value_or(""), c.result == Taste::puts_off ? "an old lady" : "");
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(PasserBy, CommentsAndScoffsComeOnTheirRolls) {
  // The name, the liking and the disliking comment of this passer-by.
  const std::vector<int> young_man = {3, 6, 3};
  struct CommentCase {
    std::string name;
    SellingDay day;
    std::vector<int> draws;  // after the passer-by's own three and the taste roll
    std::optional<Comment> comment;
  };
  const CommentCase comments[] = {
      {"a comment below 50 is kept quiet", recipe(5, 2), {roll(49)}, std::nullopt},
      {"a liking comment", recipe(5, 2), {roll(50), 6}, Comment{"smiles and says", "MMM, that hit the spot"}},
      {"a disliking comment for a fault", recipe(2, 2), {roll(100), 3},
       Comment{"looks disgusted and says", "You call this lemonade? Nasty"}},
  };
  for (const auto& c : comments) {
    SCOPED_TRACE(c.name);
    QueuedRandom random(young_man);
    random.queue({roll(2)});
    random.queue(c.draws);
    const PasserBy passer_by(random);
    EXPECT_EQ(passer_by.taste(c.day, Difficulty::easy, false, random).comment, c.comment);
    EXPECT_EQ(random.left(), 0u);
  }

  struct ScoffCase {
    std::string name;
    Cents price;
    std::vector<int> draws;
    bool scoffs;
  };
  const ScoffCase scoffs[] = {
      {"a dollar draws no roll", 1_dollars, {}, false},
      {"above a dollar a high roll scoffs", 101_cents, {roll(75)}, true},
      {"and a lower one does not", 2_dollars, {roll(74)}, false},
  };
  for (const auto& c : scoffs) {
    SCOPED_TRACE(c.name);
    QueuedRandom random(young_man);
    random.queue(c.draws);
    const PasserBy passer_by(random);
    EXPECT_EQ(passer_by.scoffs(c.price, random), c.scoffs);
    EXPECT_EQ(random.left(), 0u);
  }

  // In speed play no comment is rolled.
  QueuedRandom quiet(young_man);
  quiet.queue({roll(100)});
  const PasserBy passer_by(quiet);
  EXPECT_FALSE(passer_by.taste(recipe(5, 2), Difficulty::easy, true, quiet).comment.has_value());
  EXPECT_EQ(quiet.asked.size(), 4u);
}

}  // namespace
}  // namespace zw::test
