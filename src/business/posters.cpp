// SPDX-License-Identifier: MIT
#include "business/posters.h"

namespace zw {

PosterReach poster_reach(int posters) { return {posters, 3 * posters}; }

PosterRefusal judge_poster_boards(const Stand& stand) {
  return stand.boards >= 1 ? PosterRefusal::none : PosterRefusal::no_boards;
}

PostersMade make_posters(Stand& stand, std::int64_t made) {
  if (judge_poster_boards(stand) != PosterRefusal::none) return {PosterRefusal::no_boards, 0};
  if (made < 1 || made > stand.boards || made > std::int64_t{largest_count} - stand.posters)
    return {PosterRefusal::invalid_amount, 0};
  stand.boards -= static_cast<int>(made);
  stand.posters += static_cast<int>(made);
  return {PosterRefusal::none, static_cast<int>(made)};
}

}  // namespace zw
