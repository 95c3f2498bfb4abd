// SPDX-License-Identifier: MIT
#include "business/passers_by.h"

#include "business/customer_rules.h"
#include "business/translatable.h"

namespace zw {

const std::vector<std::string> PERSONS = {
    /* TRANSLATORS: a passer-by. The English starts sentences with these in lower case ("an old lady scoffs at
       your price"), on purpose; your sentences with {who}, {buyer} or {other} may write them as your language needs. */
    N_("an old lady"),
    N_("an old man"),
    N_("a young lady"),
    N_("a young man"),
    N_("a police officer"),
    N_("a crossing guard"),
    N_("a young boy"),
    N_("a young girl"),
    N_("a jogger"),
    N_("a business executive"),
    N_("a city worker"),
    N_("a movie star"),
    N_("the paper boy"),
    N_("someone on the way to the mall"),
    N_("a female student"),
    N_("a male student"),
    N_("a teacher"),
    N_("an elderly gentleman"),
    N_("an elderly woman"),
    N_("a teenage boy"),
    N_("a teenage girl"),
    N_("a lady carrying shopping bags"),
    N_("a man carrying shopping bags"),
    N_("a friend of yours"),
    N_("that girl you know from school"),
    N_("That guy you know from school"),
    N_("someone you don't like"),
    N_("one of your parents"),
    N_("a dog walker"),
    N_("someone in a hurry"),
};

const std::vector<std::string> LIKES = {
    N_("Hey, this tastes great!"),
    N_("This is delicious lemonade!"),
    N_("I like this!"),
    N_("MMM tasty!"),
    N_("Just what I needed."),
    N_("Perfect!"),
    N_("MMM, that hit the spot"),
    N_("This tastes so good!"),
    N_("Not bad at all!"),
    N_("Wow, freshly squeezed!"),
};

const std::vector<std::string> DISLIKES = {
    N_("Yuck, this tastes awful."),
    N_("Eww, this is not good at all."),
    N_("This is bad, really bad."),
    N_("You call this lemonade? Nasty"),
    N_("I have had better."),
    N_("I don't think I will be back."),
    N_("This is foul!"),
};

/* TRANSLATORS: how a passer-by says a comment: "{who} {verb}, "{words}"". */
const std::vector<std::string> LIKE_VERBS = {N_("exclaims"), N_("cheers"), N_("says"),           N_("laughs"),
                                             N_("shouts"),   N_("grins"),  N_("smiles and says")};

const std::vector<std::string> DISLIKE_VERBS = {N_("groans"), N_("mutters"), N_("grimaces and shouts"),
                                                N_("looks disgusted and says"), N_("jeers"), N_("tells everyone")};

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

bool PasserBy::scoffs(Cents price, RandomSource& random) const {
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
