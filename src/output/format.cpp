// SPDX-License-Identifier: MIT
#include "output/format.h"

#include <charconv>
#include <cmath>

namespace zw {

std::string format_cash(double amount) {
  if (std::isnan(amount)) return "$nan";
  if (std::isinf(amount)) return amount > 0 ? "$inf" : "$-inf";
  // Negative zero is no debt: it shows as $0.00.
  if (amount == 0) amount = 0;
  // Fixed notation with two decimals, rounded from the exact binary value
  // and unaffected by the locale. 309 digits hold the largest double.
  char digits[330];
  const auto result = std::to_chars(digits, digits + sizeof digits, amount,
                                    std::chars_format::fixed, 2);
  return "$" + std::string(digits, result.ptr);
}

std::string ordinal(long long n) {
  // Negative numbers take the suffix of their size: -1st, -12th.
  const unsigned long long size =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const char* suffix = "th";
  if (size % 100 < 10 || size % 100 > 20) {
    switch (size % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(n) + suffix;
}

}  // namespace zw
