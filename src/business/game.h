// SPDX-License-Identifier: MIT
#pragma once
// The whole game: the player's stand and the tablet. The main loop owns the
// one Game of the program and hands it down; fresh records are assigned in
// place, so a reference to it stays good for the whole program.
#include "business/stand.h"
#include "business/tablet.h"

namespace zw {

struct Game {
  Stand stand;
  Tablet tablet;
  bool operator==(const Game&) const = default;
};

}  // namespace zw
