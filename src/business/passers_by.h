// SPDX-License-Identifier: MIT
#pragma once
// The passers-by of the selling day: who they are, what they may say, and
// how one of them takes the price and the taste. They decide and say what
// happened; the selling day screen speaks it.
#include <optional>
#include <string>
#include <vector>

#include "business/customer_rules.h"
#include "business/random_source.h"
#include "business/sale_rules.h"

namespace zw {

extern const std::vector<std::string> PERSONS;
extern const std::vector<std::string> LIKES;
extern const std::vector<std::string> DISLIKES;
extern const std::vector<std::string> LIKE_VERBS;
extern const std::vector<std::string> DISLIKE_VERBS;

// A comment said out loud: "<name> <verb>, "<words>"".
struct Comment {
  std::string verb;
  std::string words;
  bool operator==(const Comment&) const = default;
};

// The taste test's verdict and what came with it.
struct TasteTest {
  Taste taste = Taste::liked;
  const char* fault = nullptr;             // "weak", "sweet" or "sour"; none for a good recipe
  std::optional<Comment> comment;          // a liking one, or a disliking one for a fault
  std::optional<std::string> discouraged;  // whom a buyer who puts others off discourages
};

// One passer-by, for one visit. Drawn in this order: the name, then the
// liking and the disliking comment.
class PasserBy {
 public:
  explicit PasserBy(RandomSource& random);

  std::string name;
  std::string like;
  std::string dislike;

  // Whether the price scares this passer-by away (only above a dollar).
  bool scoffs(Cents price, RandomSource& random) const;
  // Drawn in this order: the taste roll, the comment (outside speed play),
  // whom a buyer puts off.
  TasteTest taste(const SellingDay& day, Difficulty difficulty, bool speed_play, RandomSource& random) const;
};

}  // namespace zw
