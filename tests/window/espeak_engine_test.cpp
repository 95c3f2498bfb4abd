// SPDX-License-Identifier: MIT
// The game's own voice on a machine without a sound card: the dummy audio
// driver plays at real-time pace, so a line takes as long as it sounds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "platform/real/espeak_engine.h"
#include "platform/real/sdl_audio.h"

namespace zw::real {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr const char* line = "The lemonade stand opens at nine o'clock this morning.";

class EspeakEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

  // How long speak() kept the game waiting.
  milliseconds timed_speak(const std::string& text) {
    const auto start = steady_clock::now();
    engine.speak(text);
    return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
  }

  SdlAudio audio;
  EspeakEngine engine{audio.format()};
};

TEST_F(EspeakEngineTest, OffersInstalledEnglishVoicesWithAmericanFirst) {
  const auto voices = engine.voices();
  ASSERT_FALSE(voices.empty());
  EXPECT_EQ(voices.front().id, "en-us");
  std::set<std::string> ids;
  for (const Voice& v : voices) {
    SCOPED_TRACE(v.id);
    EXPECT_FALSE(v.name.empty());
    EXPECT_TRUE(ids.insert(v.id).second) << "offered twice";
    EXPECT_NO_THROW(engine.set_voice(v.id));  // every offered voice really loads
  }
  EXPECT_THROW(engine.set_voice("xx-no-such-voice"), PlatformError);
}

TEST_F(EspeakEngineTest, SpeakReturnsOnlyOnceTheLineHasBeenHeard) {
  engine.set_rate(230);
  // About 2.8 s of audio at 230 words a minute; synthesis alone takes ~3 ms.
  EXPECT_GE(timed_speak(line), milliseconds(1500));
  EXPECT_NE(engine.last_timing().first_sample, 0u) << "no sample of the line reached the mixer";
}

TEST_F(EspeakEngineTest, RateChangesHowLongALineTakes) {
  engine.set_rate(450);
  const auto fast = timed_speak(line);
  engine.set_rate(120);
  const auto slow = timed_speak(line);
  EXPECT_GT(slow.count(), fast.count() * 3 / 2) << "fast " << fast.count() << " ms, slow " << slow.count() << " ms";
}

// espeak-ng speaks no slower than 80 words a minute; below that the line is
// stretched to the rate asked, so 50, 60 and 70 are not heard as 80.
TEST_F(EspeakEngineTest, RatesBelowEightyLastLongerInProportion) {
  const std::string short_line = "Fifty words a minute.";
  auto length_at = [&](int rate) {
    engine.set_rate(rate);
    engine.speak(short_line);
    return engine.last_line_seconds();
  };
  const double at_80 = length_at(80);
  ASSERT_GT(at_80, 0.5);
  for (int rate : {50, 70}) {
    SCOPED_TRACE(rate);
    const double ratio = length_at(rate) / at_80;
    EXPECT_NEAR(ratio, 80.0 / rate, 0.1 * 80.0 / rate) << "the line at 80 lasts " << at_80 << " s";
  }
  EXPECT_LT(length_at(100), at_80);  // above the floor espeak-ng's own rate counts
}

TEST_F(EspeakEngineTest, SilentLineStillTakesItsTime) {
  engine.set_rate(230);
  engine.set_volume(0.0);
  EXPECT_GE(timed_speak(line), milliseconds(1500));
}

TEST_F(EspeakEngineTest, StoppingAndPausingEffectsDoNotCutTheVoiceShort) {
  engine.set_rate(230);
  const auto whole = timed_speak(line);
  // The game stops or pauses every effect channel while a line may be playing.
  std::thread meddler([this] {
    std::this_thread::sleep_for(milliseconds(300));
    audio.stop_effects();
    audio.pause_effects();
  });
  const auto interrupted = timed_speak(line);
  meddler.join();
  EXPECT_GE(interrupted.count(), whole.count() * 9 / 10)
      << "whole " << whole.count() << " ms, with effects stopped " << interrupted.count() << " ms";
}

// A translated game speaks with espeak-ng's voice for its language; the
// voices offered to choose from stay the English ones.
TEST_F(EspeakEngineTest, FindsTheVoiceOfALanguageWithoutOfferingIt) {
  const auto offered = engine.voices();
  struct Case {
    const char* language;
    const char* voice;
  };
  const Case cases[] = {
      {"es", "es"},          // Spain's Spanish before Latin America's, which also speaks "es"
      {"es-mx", "es-419"},   // a region that a voice names
      {"es-ar", "es"},       // a region that none names: the language's best voice
      {"pt-br", "pt-br"},
      {"PT-BR", "pt-br"},
      {"pt", "pt"},
      {"xx", ""},            // no voice speaks it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const std::string voice = engine.voice_for_language(c.language);
    EXPECT_EQ(voice, c.voice);
    if (voice.empty()) continue;
    EXPECT_NO_THROW(engine.set_voice(voice));
    engine.speak("Hola");
    EXPECT_GT(engine.last_line_seconds(), 0.1);
  }
  const auto after = engine.voices();
  ASSERT_EQ(after.size(), offered.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].id, offered[i].id);
}

TEST_F(EspeakEngineTest, EmptyLineMakesNoSound) {
  engine.speak(line);
  engine.speak("");
  EXPECT_EQ(engine.last_timing().first_sample, 0u);
}

}  // namespace
}  // namespace zw::real
