// SPDX-License-Identifier: MIT
#include "business/passers_by.h"

#include "business/customer_rules.h"

namespace zw {

const std::vector<std::string> PERSONS = {
    "an old lady",
    "an old man",
    "a young lady",
    "a young man",
    "a police officer",
    "a crossing guard",
    "a young boy",
    "a young girl",
    "a jogger",
    "a business executive",
    "a city worker",
    "a movie star",
    "the paper boy",
    "someone on the way to the mall",
    "a female student",
    "a male student",
    "a teacher",
    "an elderly gentleman",
    "an elderly woman",
    "a teenage boy",
    "a teenage girl",
    "a lady carrying shopping bags",
    "a man carrying shopping bags",
    "a friend of yours",
    "that girl you know from school",
    "That guy you know from school",
    "someone you don't like",
    "one of your parents",
    "a dog walker",
    "someone in a hurry",
};

const std::vector<std::string> LIKES = {
    "Hey, this tastes great!",
    "This is delicious lemonade!",
    "I like this!",
    "MMM tasty!",
    "Just what I needed.",
    "Perfect!",
    "MMM, that hit the spot",
    "This tastes so good!",
    "Not bad at all!",
    "Wow, freshly squeezed!",
};

const std::vector<std::string> DISLIKES = {
    "Yuck, this tastes awful.",
    "Eww, this is not good at all.",
    "This is bad, really bad.",
    "You call this lemonade? Nasty",
    "I have had better.",
    "I don't think I will be back.",
    "This is foul!",
};

const std::vector<std::string> LIKE_VERBS = {"exclaims", "cheers", "says", "laughs", "shouts", "grins",
                                             "smiles and says"};

const std::vector<std::string> DISLIKE_VERBS = {"groans", "mutters", "grimaces and shouts",
                                                "looks disgusted and says", "jeers", "tells everyone"};

namespace {

// The passers-by's rolls run from 2 to 100: 99 equally likely values.
int roll(RandomSource& random) { return random.between(1, 99) + 1; }

// About half the time, outside speed play, a passer-by says a comment out loud.
std::optional<Comment> comment(RandomSource& random, bool speed_play, bool liked, const std::string& words) {
  if (speed_play) return std::nullopt;
  if (roll(random) < 50) return std::nullopt;
  return Comment{choose(random, liked ? LIKE_VERBS : DISLIKE_VERBS), words};
}

}  // namespace

PasserBy::PasserBy(RandomSource& random)
    : name(choose(random, PERSONS)), like(choose(random, LIKES)), dislike(choose(random, DISLIKES)) {}

bool PasserBy::scoffs(double price, RandomSource& random) const {
  return price_may_scare(price) && scared_away(roll(random));
}

TasteTest PasserBy::taste(const SellingDay& day, Difficulty difficulty, bool speed_play, RandomSource& random) const {
  TasteTest test;
  test.taste = judge_taste(day.lemons_per_gallon, day.sugar_per_gallon, difficulty, speed_play, roll(random));
  test.fault = recipe_fault(day.lemons_per_gallon, day.sugar_per_gallon);
  test.comment = comment(random, speed_play, test.fault == nullptr, test.fault ? dislike : like);
  if (test.taste == Taste::puts_off) test.discouraged = choose(random, PERSONS);
  return test;
}

}  // namespace zw
