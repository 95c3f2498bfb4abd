// SPDX-License-Identifier: MIT
#include "output/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zw {
namespace {

TEST(FormatCash, ShowsDollarsAndTwoDigitsOfCents) {
  const struct {
    Cents amount;
    std::string text;
  } cases[] = {
      {2500_cents, "$25.00"},
      {5_cents, "$0.05"},
      {30_cents, "$0.30"},
      {12345679_cents, "$123456.79"},
      {0_cents, "$0.00"},
      {-150_cents, "$-1.50"},
      {-5_cents, "$-0.05"},
      {largest_amount, "$1000000000000.00"},
      {Cents(std::numeric_limits<std::int64_t>::max()), "$92233720368547758.07"},
      {Cents(std::numeric_limits<std::int64_t>::min()), "$-92233720368547758.08"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_cash(c.amount), c.text) << c.amount.count();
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
