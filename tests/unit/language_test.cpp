// SPDX-License-Identifier: MIT
// The language of the translation in effect: read from a catalogue's header,
// and from catalogues compiled by msgfmt and found the way gettext finds them.
#include <libintl.h>

#include "support/catalogue_in_effect.h"
#include "support/game_fixture.h"
#include "text/language.h"

namespace zw::test {
namespace {

TEST(LanguageTest, TheHeadersLanguageFieldNamesIt) {
  struct Case {
    const char* header;
    const char* language;
  };
  const Case cases[] = {
      {"Language: es\n", "es"},
      {"Project-Id-Version: zestwick 1.1.0\nLanguage-Team: Spanish\nLanguage: es\nMIME-Version: 1.0\n", "es"},
      {"Language: pt_BR\n", "pt-br"},     // espeak-ng and speech-dispatcher write regions with a hyphen
      {"Language: sr@latin\n", "sr"},     // the modifier says nothing of the language
      {"Language: de_DE.UTF-8", "de-de"},  // the last field, with no line end
      {"Language-Team: Spanish\n", ""},  // another field that starts alike
      {"Language: \n", ""},
      {"Language: en\n", ""},  // an English catalogue is the game's own language
      {"Language: en_GB\n", ""},
      {"", ""},  // no catalogue: the empty message is its own text
  };
  for (const auto& c : cases) EXPECT_EQ(language_of_header(c.header), c.language) << c.header;
}

TEST(LanguageTest, TheCatalogueInEffectSaysItsLanguageAndNoneMeansEnglish) {
  ScratchFolder folder;
  EXPECT_EQ(translation_language(), "");
  {
    CatalogueInEffect spanish(folder.path() / "es", "es", {{"Start game", "Empezar partida"}});
    ASSERT_TRUE(spanish.compiled());
    EXPECT_STREQ(dgettext(text_domain, "Start game"), "Empezar partida");  // the catalogue is the one in effect
    EXPECT_EQ(translation_language(), "es");
  }
  EXPECT_EQ(translation_language(), "");
}

}  // namespace
}  // namespace zw::test
