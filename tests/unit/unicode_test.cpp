// SPDX-License-Identifier: MIT
#include "text/unicode.h"

#include <gtest/gtest.h>

#include <string>

#include "output/word_wrap.h"

namespace zw::unicode {
namespace {

TEST(Unicode, DecodesAndWritesBackEveryByteEvenInvalidOnes) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"Zoë 🍋", true},
      {"\xC0\xAF", false},          // an overlong slash
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xE2\x82", false},          // cut short
      {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"a\xFF" "b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(is_valid_utf8(c.bytes), c.valid);
    std::u32string points = decode(c.bytes);
    EXPECT_EQ(encode(points), c.bytes);
    if (c.valid) {
      EXPECT_EQ(points.find_first_of(std::u32string(1, stray_byte_base + 0xFF)), std::u32string::npos);
    }
  }
  EXPECT_EQ(decode("Zoë 🍋"), U"Zoë 🍋");
}

TEST(Unicode, ClassesCoverEveryScript) {
  // Letters, with the vowel signs of Indic scripts and numbers that are not digits.
  for (char32_t c : {U'a', U'Ω', U'ж', U'ক', U'\u09BF', U'\u09C1', U'ሀ', U'த', U'語', U'²', U'Ⅻ', U'_'})
    EXPECT_TRUE(is_letter(c)) << std::hex << static_cast<unsigned>(c);
  for (char32_t c : {U'7', U'৭', U'-', U' ', U'!', U'\u00A0'})
    EXPECT_FALSE(is_letter(c)) << std::hex << static_cast<unsigned>(c);

  EXPECT_EQ(digit_value(U'7'), 7);
  EXPECT_EQ(digit_value(U'৭'), 7);       // Bengali
  EXPECT_EQ(digit_value(U'\u1817'), 7);  // Mongolian
  EXPECT_EQ(digit_value(U'²'), -1);
  EXPECT_EQ(digit_value(U'a'), -1);

  for (char32_t c : {U' ', U'\t', U'\n', U'\u00A0', U'\u2028', U'\u3000'}) EXPECT_TRUE(is_white_space(c));
  for (char32_t c : {U'a', U'\u200B', U'_'}) EXPECT_FALSE(is_white_space(c));

  EXPECT_EQ(to_lower(U'Σ'), U'σ');
  EXPECT_EQ(to_lower(U'Ä'), U'ä');
  EXPECT_EQ(to_lower(U'7'), U'7');
}

TEST(Unicode, AHyphenatedBengaliNameWrapsLikeALatinOne) {
  // Letters on both sides of each hyphen: the line may end after a hyphen.
  EXPECT_EQ(word_wrap("ab-cd-ef gh", 4), (std::vector<std::string>{"ab-", "cd-", "ef", "gh"}));
  EXPECT_EQ(word_wrap("কি-কু-কে জঝ", 4), (std::vector<std::string>{"কি-", "কু-", "কে", "জঝ"}));
}

}  // namespace
}  // namespace zw::unicode
