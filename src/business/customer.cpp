// SPDX-License-Identifier: MIT
#include "business/customer.h"

#include "output/speech.h"
#include "platform/current.h"

namespace zw {

// Plays one passer-by's visit: the constructor draws a description and two ready comments from
// these lists, then the taste test and the price test speak as that person. The verdicts come from
// the customer rules, while the code here supplies the rolls and the speech. The draws share one
// random source, so adding, dropping or reordering one shifts those after it.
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

// The customers' rolls run from 2 to 100: 99 equally likely values.
int roll() { return io().random.between(1, 99) + 1; }

}  // namespace

// The three draws run in the order the class declares its fields, whatever the order written here,
// so moving those fields would change which draw feeds which text.
customer::customer(const Stand& p)
    : speed_play(p.speed_play),
      difficulty(p.difficulty),
      name(choose(io().random, PERSONS)), like(choose(io().random, LIKES)), dislike(choose(io().random, DISLIKES)) {}

void customer::speak(Kind kind) const {
  if (speed_play) return;
  // Rolls of 2 to 49 stay silent, 48 of the 99 values, and 50 to 100 speak. Speed play has already
  // returned, so it uses up no roll here.
  if (roll() < 50) return;
  const bool liked = kind == Kind::like;
  const std::string& verb = choose(io().random, liked ? LIKE_VERBS : DISLIKE_VERBS);
  speak_lines(name + " " + verb + ", \"" + (liked ? like : dislike) + "\"");
}

Taste customer::like_check(int lemons_per_gallon, int sugar_per_gallon) const {
  // Judged before anything is said, so the taste roll comes ahead of the speech rolls. Eight
  // lemons on Easy are sour: outside speed play a roll of 89 gives disliked and 90 gives puts_off.
  const Taste taste = judge_taste(lemons_per_gallon, sugar_per_gallon, difficulty, speed_play, roll());

  if (const char* fault = recipe_fault(lemons_per_gallon, sugar_per_gallon)) {
    speak(Kind::dislike);
    if (speed_play) return taste;  // quietly disliked
    if (difficulty == Difficulty::easy)
      speak_lines(name + " mutters something about the lemonade tasting too " + fault + ".");
    if (taste == Taste::puts_off)
      speak_lines(name + " complains so much, they discourage " + choose(io().random, PERSONS) +
                 " from trying your product.");
    return taste;
  }

  speak(Kind::like);
  if (taste == Taste::second_glass && !speed_play) speak_lines(name + " decides to purchase another glass.");
  return taste;
}

int customer::scoff_check(double price) const {
  if (!price_may_scare(price)) return 0;
  // Rolled only for a price that may scare; 75 to 100 walk away, 26 of the 99 values.
  if (!scared_away(roll())) return 0;
  if (!speed_play) speak_lines(name + " scoffs at your price and walks away.");
  return 1;
}

}  // namespace zw
