// SPDX-License-Identifier: MIT
#pragma once
// The selling day, and the report spoken at its end.
#include <string>
#include <vector>

#include "business/sale_rules.h"
#include "state/game.h"

namespace zw {

// The report's messages in order, for the day as it ended.
std::vector<std::string> sales_report(const SellingDay& day, const Stand& p, const Tablet& t);

// The selling day from the place to the report; it ends the day.
[[noreturn]] void selling_day(Game& game);
// The place menu: gives the chosen place.
std::string choose_place();

}  // namespace zw
