// SPDX-License-Identifier: MIT
#include "output/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zw {
namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
  std::string text;
  int width;
  Lines lines;
};

void expect_wraps(const std::vector<WrapCase>& cases) {
  for (const WrapCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\" at width " + std::to_string(c.width));
    EXPECT_EQ(word_wrap(c.text, c.width), c.lines);
  }
}

TEST(WordWrap, BreaksAtBlanksAndAfterCompoundHyphens) {
  expect_wraps({
      {"", 70, {}},
      {"  \t \n  ", 70, {}},
      {"Buy lemons and sugar in the shop, then mix a fresh batch of lemonade and sell it at "
       "the park today.",
       70,
       {"Buy lemons and sugar in the shop, then mix a fresh batch of lemonade",
        "and sell it at the park today."}},
      {"What luck! Your parents have given you $25.00 to help you get started. You will "
       "need this to get supplies. ",
       70,
       {"What luck! Your parents have given you $25.00 to help you get started.",
        "You will need this to get supplies."}},
      // A compound word breaks after a hyphen with two letters on each side.
      {"text-to-speech", 6, {"text-", "to-", "speech"}},
      {"Try text-to-speech", 12, {"Try text-to-", "speech"}},
      {"re-re-read", 4, {"re-", "re-", "read"}},
      // One letter before the hyphen keeps the word whole.
      {"Use your E-coupon", 11, {"Use your", "E-coupon"}},
      {"an x-ray", 5, {"an", "x-ray"}},
      // Letter, hyphen, letter also counts before a hyphen; after it, a
      // letter and another letter with at most one hyphen between.
      {"a-b-cd", 5, {"a-b-", "cd"}},
      {"ab-c-d", 4, {"ab-", "c-d"}},
      // Underscore is a letter, digits are not.
      {"a_-bc", 4, {"a_-", "bc"}},
      {"ab-12cd", 4, {"ab-1", "2cd"}},
      // Letters beyond ASCII take part in the hyphen rule.
      {"café-au-lait", 6, {"café-", "au-", "lait"}},
      {"naïve-élan", 7, {"naïve-", "élan"}},
      // A dash after a word, a digit or a quote stands as a chunk of its own;
      // after a bracket it does not.
      {"well--said", 8, {"well--", "said"}},
      {"10--20", 5, {"10--", "20"}},
      {"\"--ab", 4, {"\"--", "ab"}},
      {"(--ab", 4, {"(--a", "b"}},
  });
}

TEST(WordWrap, CutsWordsWiderThanTheLine) {
  const std::string eighty(80, 'e');
  expect_wraps({
      {eighty, 70, {eighty.substr(0, 70), eighty.substr(70)}},
      // What fits goes on the current line; the rest is cut again.
      {"ab cdefghijkl", 5, {"ab cd", "efghi", "jkl"}},
      // A full line keeps no trailing blank before the cut word.
      {"abcd efghijkl", 5, {"abcd", "efghi", "jkl"}},
      // The cut takes all that fits, not just up to a hyphen in the word.
      {"12-34567890123", 10, {"12-3456789", "0123"}},
  });
}

TEST(WordWrap, HandlesBlanksTabsAndLineBreaks) {
  expect_wraps({
      {"a   b", 70, {"a   b"}},
      {"   lemons", 70, {"   lemons"}},
      {"  abc def", 5, {"  abc", "def"}},
      // The blank a line breaks on does not start the next line.
      {"lemons sugar", 6, {"lemons", "sugar"}},
      // Blanks too wide for the first line leave nothing behind.
      {"          abc", 5, {"abc"}},
      {"a\tb", 70, {"a       b"}},
      {"\tx", 70, {"        x"}},
      {"abcdefgh\tx", 70, {"abcdefgh        x"}},
      // Tab columns start again after a line break.
      {"ab\ncd\te", 70, {"ab cd      e"}},
      {"a\r\nb\vc\fd", 70, {"a  b c d"}},
      // A no-break space is an ordinary character.
      {"ab\u00a0cd", 3, {"ab\u00a0", "cd"}},
  });
}

TEST(WordWrap, CountsCharactersNotBytes) {
  expect_wraps({
      {"ééé", 2, {"éé", "é"}},
      {"😀😀😀", 2, {"😀😀", "😀"}},
      // A byte that is not UTF-8 is one character and is kept as it is.
      {"\xff\xfe", 1, {"\xff", "\xfe"}},
  });
}

TEST(WordWrap, LongLineKeepsEveryWordWithinTheWidth) {
  std::string text;
  for (int i = 0; i < 4; ++i)
    text += "The sun is out and the park is busy with families, so a cold glass of lemonade "
            "should sell well today. ";
  text.pop_back();
  ASSERT_GT(text.size(), 350u);
  const Lines lines = word_wrap(text, 50);
  EXPECT_EQ(lines.size(), 9u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 50u) << line;
    EXPECT_NE(line.front(), ' ') << line;
    EXPECT_NE(line.back(), ' ') << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text);
}

}  // namespace
}  // namespace zw
