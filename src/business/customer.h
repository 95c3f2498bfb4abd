// SPDX-License-Identifier: MIT
#pragma once
// One passer-by of the selling day. It lives for one visit only.
#include <string>
#include <vector>

#include "business/customer_rules.h"
#include "state/stand.h"

namespace zw {

extern const std::vector<std::string> PERSONS;
extern const std::vector<std::string> LIKES;
extern const std::vector<std::string> DISLIKES;
extern const std::vector<std::string> LIKE_VERBS;
extern const std::vector<std::string> DISLIKE_VERBS;

class customer {
 public:
  // Draws the name, then the liking and the disliking comment; the stand's
  // difficulty and speed play set how the visit goes.
  explicit customer(const Stand& p);

  bool speed_play;
  Difficulty difficulty;
  std::string name;
  std::string like;
  std::string dislike;

  enum class Kind { like, dislike };
  // About half the time, outside speed play, the customer says the comment
  // of this kind out loud.
  void speak(Kind kind) const;
  // The taste test, with what the customer says about it.
  Taste like_check(int lemons_per_gallon, int sugar_per_gallon) const;
  // 1 when the passer-by scoffs at the price, else 0.
  int scoff_check(double price) const;
};

}  // namespace zw
