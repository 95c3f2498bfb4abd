// SPDX-License-Identifier: MIT
// The voice follows the language: with a translation in effect and no voice
// chosen, the game speaks (the loading line too) with a voice of that
// language and tells the screen reader the language; a chosen voice stays;
// in English nothing changes.
#include <algorithm>

#include "input/transitions.h"
#include "output/speech.h"
#include "settings/options.h"
#include "shell/startup.h"
#include "support/catalogue_in_effect.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

// The voice of every line the engine spoke, in order.
std::vector<std::string> voices_heard(const ScriptedPlatform& sp) {
  std::vector<std::string> voices;
  for (const auto& h : sp.of_kind("speak")) voices.push_back(h.voice);
  return voices;
}

// From the launch to the start menu, with the given catalogue in effect (or
// none): what the engine spoke and what the screen reader was told.
class LaunchTest : public ::testing::Test {
 protected:
  void launch() {
    folder.write("sfx.zip", "");
    FreshSession fresh_session(sp);
    sp.press(ev::space());
    EXPECT_THROW(play_game(fresh_session.session), ScriptEnded);
  }
  ScratchFolder folder;
  ScriptedPlatform sp;
};

TEST_F(LaunchTest, InSpanishTheLoadingLineAndEveryLineAfterItAreInTheSpanishVoice) {
  CatalogueInEffect spanish(folder.path() / "po", "es");
  ASSERT_TRUE(spanish.compiled());
  launch();
  auto spoken = sp.of_kind("speak");
  ASSERT_GE(spoken.size(), 5u);
  EXPECT_EQ(spoken[0].text, "Zestwick is loading, one moment please...");  // the lines themselves are not marked yet
  EXPECT_THAT(voices_heard(sp), ::testing::Each(std::string("es")));
  // The screen reader knows the language before it could be handed a line.
  auto first_of = [&](auto is) { return std::find_if(sp.record.begin(), sp.record.end(), is); };
  auto told = first_of([](const Happening& h) { return h.kind == "reader_language"; });
  ASSERT_NE(told, sp.record.end());
  EXPECT_EQ(told->text, "es");
  EXPECT_LT(told, first_of([](const Happening& h) { return h.kind == "speak" || h.kind == "reader"; }));
  EXPECT_EQ(sp.of_kind("reader_language").size(), 1u);
}

TEST_F(LaunchTest, InEnglishTheVoicesAreTheOfferedOnesAndTheScreenReaderIsToldNothing) {
  launch();
  auto voices = voices_heard(sp);
  ASSERT_GE(voices.size(), 5u);
  EXPECT_THAT(voices, ::testing::Each(std::string("en-us")));
  EXPECT_TRUE(sp.of_kind("reader_language").empty());
}

// A game already running, its settings in place, speaking one line.
class VoiceLanguageTest : public GameTest {
 protected:
  std::string voice_of_a_line() {
    sp.record.clear();
    speak_line(session, "Please choose an option.");
    auto spoken = sp.of_kind("speak");
    return spoken.empty() ? "(the screen reader)" : spoken.back().voice;
  }
};

TEST_F(VoiceLanguageTest, OnlyAVoiceNotChosenFollowsTheLanguage) {
  struct Case {
    const char* what;
    const char* language;  // of the catalogue in effect, or none
    int voice;             // the settings' voice number
    bool chosen;           // picked in the voice menu this game
    const char* heard;
  };
  const Case cases[] = {
      {"English, the first voice", nullptr, 0, false, "en-us"},
      {"Spanish, the first voice by default", "es", 0, false, "es"},
      {"Spanish, the first voice chosen", "es", 0, true, "en-us"},
      {"Spanish, a later voice from the settings file", "es", 2, false, "en-gb"},
      {"Mexican Spanish, the Spanish voice", "es_MX", 0, false, "es"},
      {"Brazilian Portuguese, its own voice", "pt_BR", 0, false, "pt-br"},
      {"a language no voice speaks", "fr", 0, false, "en-us"},
      {"a voice number past the list", "es", 7, false, "es"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<CatalogueInEffect> catalogue;
    if (c.language) {
      catalogue.emplace(folder.path() / c.language, c.language);
      ASSERT_TRUE(catalogue->compiled());
    }
    change_settings([&](PlayerSettings& s) {
      s.voice = c.voice;
      s.voice_chosen = c.chosen;
    });
    EXPECT_EQ(voice_of_a_line(), c.heard);
  }
}

TEST_F(VoiceLanguageTest, ChoosingTheFirstVoiceInTheMenuKeepsItAndTheMenuOffersEveryVoice) {
  CatalogueInEffect spanish(folder.path() / "po", "es");
  ASSERT_TRUE(spanish.compiled());
  ASSERT_EQ(voice_of_a_line(), "es");
  // Options, speech settings, the voice menu; down through every voice and
  // round to the first, which is chosen.
  const Event down = ev::key(key::down);
  for (const auto& key : {ev::letter('c'), ev::letter('c'), down, down, down, ev::enter()}) sp.press(key);
  options(session, game.stand, OpenedFrom::start_menu);
  auto heard = sp.heard();
  auto menu = std::find(heard.begin(), heard.end(), "Whose voice would you like to hear?");
  ASSERT_NE(menu, heard.end());
  // The offered voices and nothing more: the language's own voice is not among them.
  EXPECT_THAT(std::vector<std::string>(menu + 1, heard.end()),
              ::testing::ElementsAre("English (America), male", "English (America), female",
                                     "English (Great Britain)", "English (America), male",
                                     "You have selected English (America), male."));
  EXPECT_EQ(session.settings().voice, 0);
  EXPECT_EQ(voice_of_a_line(), "en-us");
}

}  // namespace
}  // namespace zw::test
