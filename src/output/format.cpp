// SPDX-License-Identifier: MIT
#include "output/format.h"

#include <charconv>
#include <cmath>

#include "text/translation.h"

namespace zw {

namespace {
std::string amount_digits(double amount) {
  if (std::isnan(amount)) return "nan";
  if (std::isinf(amount)) return amount > 0 ? "inf" : "-inf";
  // Negative zero is no debt: it shows as $0.00.
  if (amount == 0) amount = 0;
  // Fixed notation with two decimals, rounded from the exact binary value
  // and unaffected by the locale. 309 digits hold the largest double.
  char digits[330];
  const auto result = std::to_chars(digits, digits + sizeof digits, amount,
                                    std::chars_format::fixed, 2);
  std::string text(digits, result.ptr);
  const auto point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimal_separator());
  return text;
}
}  // namespace

std::string format_cash(double amount) {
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
