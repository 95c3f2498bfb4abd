// SPDX-License-Identifier: MIT
// Every golden game played again in the pseudo-translation the build makes
// from the translators' template (tests/pseudo): each message marked with
// accents (all but its first letter, which chooses menu entries) and "⟧", and
// made 30 % longer. A line the player hears without a mark did not pass
// through the catalogue; a line taller than the text window cannot be read
// there.
#include <clocale>
#include <optional>
#include <string>
#include <vector>

#include "output/word_wrap.h"
#include "shell/startup.h"
#include "support/build_paths.h"
#include "support/environment_variable.h"
#include "support/game_fixture.h"
#include "support/key_script.h"
#include "text/translation.h"
#include "text/unicode.h"

namespace zw::test {
namespace {

// The text window (output/speech.cpp): 1240 x 340 pixels, 50 columns, a row
// every 50 pixels in a 40 pixel font, so the sixth row is the last that shows.
constexpr int window_columns = 50;
constexpr std::size_t window_rows = 6;

const std::u32string pseudo_marks = U"⟦⟧áéíóúÁÉÍÓÚñÑçÇýÝẋ";

bool marked(const std::string& line) {
  for (char32_t c : unicode::decode(line))
    if (pseudo_marks.find(c) != std::u32string::npos) return true;
  return false;
}

// The English the pseudo-translation was made from: marks, padding and
// accents taken off again.
std::string unmarked(const std::string& line) {
  static const std::u32string accented = U"áéíóúÁÉÍÓÚñÑçÇýÝ";
  static const std::u32string plain = U"aeiouAEIOUnNcCyY";
  std::string out;
  for (char32_t c : unicode::decode(line)) {
    if (c == U'⟦' || c == U'⟧' || c == U'ẋ') continue;
    auto at = accented.find(c);
    unicode::append(out, at == std::u32string::npos ? c : plain[at]);
  }
  return out;
}

bool fits_the_window(const std::string& line) { return word_wrap(line, window_columns).size() <= window_rows; }

// Lines that rightly pass through no translation:
//  - what the player typed, read back by the entry box (also what is left of
//    it after Backspace): a name or a number;
//  - the game's name, its maker's name and web address, in the title, the
//    credits and the farewell;
//  - the names of the speech engine's voices in the voice menu.
bool left_as_it_is(const std::string& line, const std::vector<std::string>& typed,
                   const std::vector<Voice>& voices) {
  for (const std::string& text : typed)
    if (!line.empty() && text.starts_with(line)) return true;
  for (const Voice& voice : voices)
    if (line == voice.name) return true;
  return line == "Zestwick" || line == "Quillmoor" || line.starts_with("http");
}

class PseudoLanguage {
 public:
  PseudoLanguage() { start_translation(pseudo_locale_folder()); }
  ~PseudoLanguage() {
    stop_translation();
    std::setlocale(LC_ALL, "C");
  }

 private:
  EnvironmentVariable language_{"LANGUAGE", "zz"};
};

class PseudoTranslatedGame : public ::testing::TestWithParam<std::string> {};

TEST_P(PseudoTranslatedGame, EveryLineIsTranslatedAndFitsTheWindow) {
  ScratchFolder folder;
  ScriptedPlatform sp;
  folder.write("sfx.zip", "");
  const std::vector<std::string> typed = load_script(golden_dir / (GetParam() + ".keys"), sp);
  PseudoLanguage language;
  ASSERT_NE(std::string(_("Yes")), "Yes") << "the pseudo catalogue in " << pseudo_locale_folder().string() << " is not in effect";
  std::optional<int> status;
  {
    FreshSession fresh_session(sp);
    try {
      status = play_game(fresh_session.session);
    } catch (const ScriptEnded&) {
    }
  }
  // Every golden game ends in the farewell; the same keys must get there.
  EXPECT_EQ(status, 0) << "the keys did not play the whole game in the translation";

  for (const Happening& h : sp.record) {
    if (h.kind != "speak" && h.kind != "reader") continue;
    if (!marked(h.text) && !left_as_it_is(h.text, typed, sp.platform().speech.voices()))
      ADD_FAILURE() << "not translated: " << h.text;
    // A line already taller than the window in English (the story's longest
    // page) is the English's, not the translation's.
    if (!fits_the_window(h.text) && fits_the_window(unmarked(h.text)))
      ADD_FAILURE() << "taller than the window: " << h.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, PseudoTranslatedGame, ::testing::ValuesIn(golden_games()),
                         [](const auto& game) { return game.param; });

}  // namespace
}  // namespace zw::test
