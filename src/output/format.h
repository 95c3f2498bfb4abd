// SPDX-License-Identifier: MIT
#pragma once
#include <string>

namespace zw {

// "$" and the amount with two decimals, rounded from the exact double
// (2.675 gives $2.67); a negative amount gives "$-1.50". A translation places
// the sign and writes its own decimal separator.
std::string format_cash(double amount);
// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st ... (English: a translation
// is handed it beside the plain number).
std::string ordinal(long long n);

}  // namespace zw
