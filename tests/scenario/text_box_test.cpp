// SPDX-License-Identifier: MIT
// The typed entry box: keys in, lines, sounds and frames out.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "input/text_box.h"
#include "business/game.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string click = "<click 1/1>";
const std::string error_sound = "<error 0.25/0.25>";
// The help line, as wrapped for speech.
const std::vector<std::string> help_lines = {
    "Enter your response using your keyboard. Press F2 to hear what you",
    "have typed so far. Press backspace to erase the last thing you typed.",
    "Press Escape to clear your entry and start again."};

class TextBoxTest : public GameTest {
 protected:
  void type(const std::string& text) { sp.press(ev::typed(text)); }
  void press(int k) { sp.press(ev::key(k)); }
  // Enter, then the answer to the confirmation question.
  void enter_and_answer(char answer) {
    sp.press(ev::enter());
    sp.press(ev::letter(answer));
  }
  // The lines and sounds from the spoken entry to the answer Yes.
  static std::vector<std::string> accepted(const std::string& typed, const std::string& value_text) {
    return {typed, "<menu command 0.05/0.05>", "<menu appear 1/1>", "You entered, " + value_text + ". Is this ok?",
            "Yes", "Yes", "<menu command 1/1>"};
  }
  static std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(TextBoxTest, TypedCharactersClickAtRandomAndTheConfirmedNameIsReturned) {
  sp.queue_random({2, 0, 3});
  type("Zo\u00EB");  // the last one arrives from an input method, without a key
  enter_and_answer('y');
  EXPECT_EQ(ask_name(session), "Zo\u00EB");
  EXPECT_THAT(heard_and_played(sp),
              ElementsAreArray(join({"What is your name?", click, click, click}, accepted("Zo\u00EB", "Zo\u00EB"))));
  std::vector<std::string> clicks;
  for (const auto& h : sp.of_kind("effect"))
    if (h.text.rfind("sfx/kb_", 0) == 0) clicks.push_back(h.text);
  EXPECT_THAT(clicks, ElementsAre("sfx/kb_3.ogg", "sfx/kb_1.ogg", "sfx/kb_4.ogg"));
  for (const auto& draw : sp.of_kind("random")) EXPECT_EQ(std::make_pair(draw.x, draw.y), std::make_pair(0, 3));
  EXPECT_EQ(session.repeat_line().written(), "You entered, Zo\u00EB. Is this ok?");
}

TEST_F(TextBoxTest, BackspaceErasesWholeCharactersAndSpeaksWhatRemains) {
  type(" b\u00EB");
  press(key::backspace);  // " b" is spoken
  press(key::backspace);  // a lone blank is not
  press(key::backspace);  // nor is nothing
  press(key::backspace);  // nothing left to erase
  type("ok");
  enter_and_answer('y');
  EXPECT_EQ(ask_text(session, "Say something."), "ok");
  const std::string back = "<menu back 0.05/0.05>";
  EXPECT_THAT(heard_and_played(sp),
              ElementsAreArray(join({"Say something.", click, click, click, back, " b", back, back, error_sound, click, click},
                                    accepted("ok", "ok"))));
}

// Nothing left to speak is still a message, as an empty one: the menu window
// comes back (and keys pending then are dropped), with nothing spoken.
TEST_F(TextBoxTest, BackspaceToNothingOrBlanksStillGoesThroughTheMessageOutput) {
  for (const std::string typed : {"x", " x"}) {
    SCOPED_TRACE(typed);
    sp.record.clear();
    type(typed);
    press(key::backspace);
    type("ok");
    enter_and_answer('y');
    EXPECT_EQ(ask_text(session, "Say something."), typed.substr(0, typed.size() - 1) + "ok");
    // What the window and the voice did between the Backspace and the next key.
    std::vector<std::string> after_back;
    auto back = std::find_if(sp.record.begin(), sp.record.end(),
                             [](const Happening& h) { return h.text == "sfx/menu back.ogg"; });
    ASSERT_NE(back, sp.record.end());
    for (auto h = back + 1; h != sp.record.end() && h->kind != "random" && h->kind != "effect"; ++h)
      if (h->kind != "sleep" && h->kind != "draw" && h->kind != "outline") after_back.push_back(h->kind + " " + h->text);
    ASSERT_GE(after_back.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(after_back.begin(), after_back.begin() + 4),
                ElementsAre("size ", "caption Zestwick 1.1.0", "fill 42,82,190", "present "));
    EXPECT_THAT(after_back, ::testing::Not(::testing::Contains(::testing::StartsWith("speak"))));
  }
}

TEST_F(TextBoxTest, EscapeClearsAndEnterOnNothingStartsOver) {
  type("ab");
  sp.press(ev::key(key::escape, "\x1b"));  // should the system give Escape a character, it is still dropped
  sp.press(ev::enter());
  type(" ");
  sp.press(ev::enter());  // a single blank is nothing either
  type("c");
  enter_and_answer('y');
  EXPECT_EQ(ask_text(session, "Name?"), "c");
  EXPECT_THAT(heard_and_played(sp),
              ElementsAreArray(join({"Name?", click, click, "<menu clear 0.05/0.05>", "Entry cleared.", error_sound,
                                     "You must enter something.", "Name?", click, error_sound, "You must enter something.",
                                     "Name?", click},
                                    accepted("c", "c"))));
  // Each start sets up the box's window again.
  int box_windows = 0;
  for (const auto& s : sp.of_kind("size")) box_windows += s.x == 640 && s.y == 480;
  EXPECT_EQ(box_windows, 3);
}

TEST_F(TextBoxTest, F1AndF2SpeakAndRepeatThePromptWithoutTouchingTheEntry) {
  press(key::f2);
  type("hi");
  press(key::f2);
  press(key::f1);
  enter_and_answer('y');
  EXPECT_EQ(ask_text(session, "Name?"), "hi");
  EXPECT_THAT(heard_and_played(sp),
              ElementsAreArray(join(join({"Name?", "You have not entered any text.", "Name?", click, click,
                                          "You entered: hi", "Name?"},
                                         help_lines),
                                    join({"Name?"}, accepted("hi", "hi")))));
}

TEST_F(TextBoxTest, KeysWithoutACharacterAreRefused) {
  type("5");
  press(key::f4);
  press(key::up);
  press(key::kp_0 + 9);  // a keypad digit with Num Lock off types nothing
  enter_and_answer('y');
  EXPECT_EQ(ask_text(session, "How many?"), "5");
  EXPECT_THAT(heard_and_played(sp),
              ElementsAreArray(join({"How many?", click, error_sound, error_sound, error_sound}, accepted("5", "5"))));
}

// Keypad Enter confirms as the main Enter does, refusing an empty entry
// alike; a character the system gives with it is not typed.
TEST_F(TextBoxTest, BothEnterKeysConfirm) {
  struct Case {
    const char* name;
    Event key;
  };
  const Case cases[] = {
      {"Enter", ev::enter()},
      {"keypad Enter", ev::key(key::kp_enter)},
      {"keypad Enter typing a return", ev::key(key::kp_enter, "\r")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sp.record.clear();
    sp.press(c.key);
    type("5");
    sp.press(c.key);
    sp.press(ev::letter('y'));
    EXPECT_EQ(ask_text(session, "How many?"), "5");
    EXPECT_THAT(heard_and_played(sp), ElementsAreArray(join({"How many?", error_sound, "You must enter something.",
                                                             "How many?", click},
                                                            accepted("5", "5"))));
  }
}

TEST_F(TextBoxTest, CloseRequestDropsTheRestOfItsBatch) {
  std::vector<Event> batch = ev::typed("ab");
  batch.push_back(ev::close());
  batch.push_back(ev::letter('c'));
  sp.press(batch);
  type("d");
  enter_and_answer('y');
  EXPECT_EQ(ask_text(session, "Name?"), "abd");
}

TEST_F(TextBoxTest, NumbersAreConfirmedByTheirValue) {
  struct Case {
    const char* typed;
    bool whole;
    std::string value_text;
    double value;
  };
  const Case cases[] = {
      {"007", true, "7", 7},
      {"-0", true, "0", 0},
      {"1_000", true, "1000", 1000},
      {"\u0664\u0662", true, "42", 42},
      {"-9223372036854775808", true, "-9223372036854775808", -9223372036854775807.0 - 1},
      {"2", false, "2.0", 2.0},
      {"0.05", false, "0.05", 0.05},
      {"1e400", false, "inf", std::numeric_limits<double>::infinity()},
      {".00001", false, "1e-05", 1e-05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    sp.record.clear();
    type(c.typed);
    enter_and_answer('y');
    if (c.whole) {
      EXPECT_EQ(static_cast<double>(ask_whole_number(session, "How many?")), c.value);
    } else {
      EXPECT_EQ(ask_decimal_number(session, "How much?"), c.value);
    }
    auto heard = heard_and_played(sp);
    auto expected = accepted(c.typed, c.value_text);
    ASSERT_GE(heard.size(), expected.size());
    EXPECT_THAT(std::vector<std::string>(heard.end() - static_cast<long>(expected.size()), heard.end()),
                ElementsAreArray(expected));
  }
}

TEST_F(TextBoxTest, WhatIsNotANumberIsRefusedAndTheBoxStartsOver) {
  struct Case {
    const char* typed;
    bool whole;
  };
  const Case cases[] = {
      {"2.5", true}, {"1e3", true}, {"inf", true}, {"nan", true}, {"9223372036854775808", true},
      {"1__0", true}, {"abc", false}, {"  ", false}, {"1,5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    sp.record.clear();
    type(c.typed);
    sp.press(ev::enter());
    type("3");
    enter_and_answer('y');
    double got = c.whole ? static_cast<double>(ask_whole_number(session, "How many?"))
                         : ask_decimal_number(session, "How many?");
    EXPECT_EQ(got, 3.0);
    std::vector<std::string> clicks(ev::typed(c.typed).size(), click);
    auto expected = join(join({"How many?"}, clicks), {error_sound, "That is not a valid number.", "How many?", click});
    EXPECT_THAT(heard_and_played(sp),
                ElementsAreArray(join(expected, accepted("3", c.whole ? "3" : "3.0"))));
  }
}

TEST_F(TextBoxTest, PlainTextIsReturnedAsTyped) {
  for (const char* typed : {"42", "  ", "1e400"}) {
    SCOPED_TRACE(typed);
    type(typed);
    enter_and_answer('y');
    EXPECT_EQ(ask_name(session), typed);
  }
}

TEST_F(TextBoxTest, NoOpensAFreshBoxWithAnEmptyEntry) {
  type("5");
  enter_and_answer('n');
  type("6");
  enter_and_answer('y');
  EXPECT_EQ(ask_whole_number(session, "How many?"), 6);
  auto heard = heard_and_played(sp);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "How many?"), 2);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "You entered, 5. Is this ok?"), 1);
  // The fresh box starts with an empty entry.
  std::vector<std::string> drawn;
  for (const auto& d : sp.of_kind("draw"))
    if (d.x == 105 && d.y == 105) drawn.push_back(d.text);
  EXPECT_THAT(drawn, ElementsAre("", "5", "", "6"));
}

TEST_F(TextBoxTest, EachFrameDrawsTheEntryInABoxAtLeast200Wide) {
  type("abcde");               // 5 characters of the test font: 96 pixels
  type(std::string(30, 'x'));  // 35 characters: 672 pixels
  press(key::escape);
  type("z");
  enter_and_answer('y');
  EXPECT_EQ(ask_text(session, "Name?"), "z");
  std::vector<int> widths;
  for (const auto& o : sp.of_kind("outline")) {
    EXPECT_EQ(o.text, "2");  // thickness
    EXPECT_EQ(o.y, 32);
    widths.push_back(o.x);
  }
  EXPECT_THAT(widths, ElementsAre(200, 200, 682, 200, 200));
  auto fills = sp.of_kind("fill");
  EXPECT_EQ(std::count_if(fills.begin(), fills.end(), [](const Happening& f) { return f.text == "30,30,30"; }), 5);
}

TEST_F(TextBoxTest, AFrameIsDrawnOnlyWhenTheEntryOrTheWindowChanges) {
  type("ab");
  for (int i = 0; i < 30; ++i) sp.press(std::vector<Event>{});  // a second of thinking
  press(key::up);                                                // refused: the entry stays as it was
  sp.press(ev::exposed());                                       // uncovered: drawn again
  sp.press(std::vector<Event>{});
  press(key::f2);  // a line spoken over the box
  enter_and_answer('y');
  EXPECT_EQ(ask_text(session, "Name?"), "ab");
  std::vector<std::string> drawn;
  for (const auto& d : sp.of_kind("draw"))
    if (d.x == 105 && d.y == 105) drawn.push_back(d.text);
  EXPECT_THAT(drawn, ElementsAre("", "ab", "ab", "ab"));
  auto fills = sp.of_kind("fill");
  EXPECT_EQ(std::count_if(fills.begin(), fills.end(), [](const Happening& f) { return f.text == "30,30,30"; }), 4);
}

}  // namespace
}  // namespace zw::test
