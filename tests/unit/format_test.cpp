// SPDX-License-Identifier: MIT
#include "output/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zw {
namespace {

TEST(FormatCash, ShowsTwoDecimalsRoundedFromTheHeldValue) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    double amount;
    std::string text;
  } cases[] = {
      {25.0, "$25.00"},
      {0.05, "$0.05"},
      {0.1 + 0.2, "$0.30"},
      {123456.789, "$123456.79"},
      // Held just below the half cent, so rounded down.
      {2.675, "$2.67"},
      {1.005, "$1.00"},
      // Exact halves go to the even cent.
      {0.125, "$0.12"},
      {0.375, "$0.38"},
      {-1.5, "$-1.50"},
      {-0.004, "$-0.00"},
      {-0.0, "$0.00"},
      {1e20, "$100000000000000000000.00"},
      {inf, "$inf"},
      {-inf, "$-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "$nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "$nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_cash(c.amount), c.text) << c.amount;
}

TEST(Ordinal, SuffixFollowsTheLastTwoDigits) {
  const struct {
    long long n;
    std::string text;
  } cases[] = {
      {0, "0th"},     {1, "1st"},       {2, "2nd"},       {3, "3rd"},     {4, "4th"},
      {10, "10th"},   {11, "11th"},     {12, "12th"},     {13, "13th"},   {20, "20th"},
      {21, "21st"},   {22, "22nd"},     {23, "23rd"},     {101, "101st"}, {111, "111th"},
      {112, "112th"}, {1002, "1002nd"}, {-1, "-1st"},     {-12, "-12th"}, {-23, "-23rd"},
      {std::numeric_limits<long long>::min(), "-9223372036854775808th"},
  };
  for (const auto& c : cases) EXPECT_EQ(ordinal(c.n), c.text) << c.n;
}

}  // namespace
}  // namespace zw
