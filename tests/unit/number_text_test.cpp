// SPDX-License-Identifier: MIT
// Typed amounts: which texts are numbers, what they are worth, and how the
// box writes them back in its confirmation question.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "input/number_text.h"
#include "input/text_box.h"

namespace zw {
namespace {

constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr double inf = std::numeric_limits<double>::infinity();

struct TypedNumber {
  const char* typed;
  std::optional<std::int64_t> whole;  // nothing: not a whole number that fits
};

// Numbers: the whole-number reading is given where there is one.
const TypedNumber numbers[] = {
    {"5", 5},
    {"+5", 5},
    {"-5", -5},
    {"007", 7},
    {"1_000", 1000},
    {"  12  ", 12},
    {"\t12\t", 12},
    {"\n\r\v\f12 \n", 12},
    // Unicode white space around a number, as Python's float() and int() take it.
    {"12\u00A0", 12},                                // no-break space
    {"\u30007\u2029", 7},                            // ideographic space, paragraph separator
    {"\u0085\u1680\u2000\u200A-3\u2028\u202F\u205F", -3},
    {"\u2007\u0661.5", std::nullopt},              // figure space before Arabic-Indic 1.5
    {"-0", 0},
    {"1_2_3", 123},
    {"9223372036854775807", int64_max},
    {"-9223372036854775808", int64_min},
    {"0000000000000000000000042", 42},
    {"9223372036854775808", std::nullopt},
    {"-9223372036854775809", std::nullopt},
    {"123456789012345678901234567890", std::nullopt},
    {"2.5", std::nullopt},
    {"5.", std::nullopt},
    {".5", std::nullopt},
    {"1e3", std::nullopt},
    {"1E-3", std::nullopt},
    {"1e+3", std::nullopt},
    {"1.5_0", std::nullopt},
    {"1e1_0", std::nullopt},
    {"1_0.2_5e1_0", std::nullopt},
    {"inf", std::nullopt},
    {"Infinity", std::nullopt},
    {"-INF", std::nullopt},
    {"nan", std::nullopt},
    {"+NaN", std::nullopt},
    {" -iNfInItY\t", std::nullopt},
    // Digits of other scripts count with their values.
    {"\u0664\u0662", 42},                            // Arabic-Indic
    {"\u0967_\u0966\u0966\u0966", 1000},             // Devanagari with an underscore
    {"\uFF17", 7},                                   // fullwidth
    {"\U0001D7D9\U0001D7CE", 10},                    // mathematical double-struck, bold
    {"\U0001FBF9", 9},                               // segmented
    {"\u0E53.\u0E55", std::nullopt},                 // Thai 3.5
};

const char* const not_numbers[] = {
    "", " ", "  ", "\t",
    ".", "e3", "1e", "1e+", "+", "-", "+-5", "--5", "- 5",
    "1__000", "_1", "1_", "1_.5", "1._5", "1e_5", "1_e5",
    "0x10", "1,5", "$5", "1 000", "infin", "infinit", "infinityy", "nana", "in f",
    "5%", "1.2.3", "1e5.5", "\u00B2",  // superscript two is not a decimal digit
    "\u2164",                          // nor is a Roman numeral
    "5\xFF",                           // nor a stray byte
    "\x1C" "5\x1F",                    // these separators are no white space around a number
    "1\u00A02", "\u200B5",               // nor is a space inside it, nor a zero-width space
};

TEST(NumberText, NumbersPassTheTestAndReadAsWholeNumbersWhereTheyAreWhole) {
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.typed);
    EXPECT_TRUE(is_number(n.typed));
    EXPECT_TRUE(read_decimal_number(n.typed).has_value());
    EXPECT_EQ(read_whole_number(n.typed), n.whole);
  }
}

TEST(NumberText, OtherTextsAreNoNumberOfEitherKind) {
  for (const char* typed : not_numbers) {
    SCOPED_TRACE(typed);
    EXPECT_FALSE(is_number(typed));
    EXPECT_EQ(read_whole_number(typed), std::nullopt);
    EXPECT_EQ(read_decimal_number(typed), std::nullopt);
  }
}

TEST(NumberText, DecimalReadingRoundsToTheNearestDouble) {
  struct Case {
    const char* typed;
    double value;
  };
  const Case cases[] = {
      {"2", 2.0},
      {"0.1", 0.1},
      {"5.", 5.0},
      {".5", 0.5},
      {"-2.5", -2.5},
      {"1_000.2_5", 1000.25},
      {"1e1_0", 1e10},
      {"\u0663.\u0665", 3.5},
      {"9007199254740993", 9007199254740992.0},  // halfway: to even
      {"1e400", inf},
      {"-1e400", -inf},
      {"1e99999999999999999999", inf},
      {"INFINITY", inf},
      {"-inf", -inf},
      // Below the smallest double: to the nearest of zero and the smallest.
      {"1e-400", 0.0},
      {"2.4703282292062327e-324", 0.0},
      {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
      {"4e-320", 4e-320},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto read = read_decimal_number(c.typed);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.value);
    EXPECT_EQ(std::signbit(*read), std::signbit(c.value));
  }
  EXPECT_TRUE(std::signbit(*read_decimal_number("-1e-400")));
  EXPECT_TRUE(std::isnan(*read_decimal_number("nan")));
  EXPECT_TRUE(std::isnan(*read_decimal_number("-NaN")));
}

TEST(NumberText, ConfirmationWritesWholeNumbersWithoutSignOrLeadingZeros) {
  const std::pair<const char*, const char*> cases[] = {
      {"007", "7"}, {"+5", "5"}, {"-0", "0"}, {"-00012", "-12"}, {"1_000", "1000"},
      {"-9223372036854775808", "-9223372036854775808"},
  };
  for (const auto& [typed, text] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(whole_number_text(read_whole_number(typed).value()), text);
  }
}

TEST(NumberText, ConfirmationWritesTheShortestDigitsThatReadBack) {
  const std::pair<double, const char*> cases[] = {
      {2.0, "2.0"},
      {0.05, "0.05"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1e-05"},
      {1e16, "1e+16"},
      {1e15, "1000000000000000.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {100.0, "100.0"},
      {1234.5, "1234.5"},
      {-2.5, "-2.5"},
      {1.5e300, "1.5e+300"},
      {1e100, "1e+100"},
      {123456789012345678.0, "1.2345678901234568e+17"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-0.00001, "-1e-05"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {inf, "inf"},
      {-inf, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decimal_number_text(value), text);
  }
}

}  // namespace
}  // namespace zw
