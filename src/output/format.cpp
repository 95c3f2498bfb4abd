// SPDX-License-Identifier: MIT
#include "output/format.h"

#include <cstdint>

#include "text/translation.h"

namespace zw {

namespace {
std::string amount_digits(Cents amount) {
  const std::int64_t count = amount.count();
  // The size of the smallest count has no 64-bit negative: count it unsigned.
  const std::uint64_t size = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  const std::uint64_t cents = size % 100;
  return (count < 0 ? "-" : "") + std::to_string(size / 100) + decimal_separator() + (cents < 10 ? "0" : "") +
         std::to_string(cents);
}
}  // namespace

std::string format_cash(Cents amount) {
  /* TRANSLATORS: an amount of money. {amount} is the number with two decimals, "-" before it when it is a debt
     ("-1.50"). Put the amount and the currency sign where your language puts them, e.g. "{amount} $". */
  return tr("${amount}", arg("amount", amount_digits(amount)));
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
