// SPDX-License-Identifier: MIT
// The game's own voice on a machine without a sound card: the dummy audio
// driver takes the mixer's output at about real-time pace. How long a line
// lasts is counted in its audio, which a busy machine cannot stretch, and
// whether it was heard to the end in the bytes the mixer took of it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "platform/real/espeak_engine.h"
#include "platform/real/sdl_audio.h"

namespace zw::real {
namespace {

using namespace std::chrono_literals;

constexpr const char* line = "The lemonade stand opens at nine o'clock this morning.";

// Whether the mixer took every byte of the last line, and it had some.
testing::AssertionResult heard_to_the_end(const EspeakEngine& engine) {
  const auto playback = engine.last_line_playback();
  if (playback.whole == 0) return testing::AssertionFailure() << "the line made no audio";
  if (playback.taken != playback.whole)
    return testing::AssertionFailure() << "the mixer took " << playback.taken << " of the line's " << playback.whole
                                       << " bytes";
  return testing::AssertionSuccess();
}

class EspeakEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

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

// Synthesis alone takes ~3 ms; the rest of the wait is the mixer taking the
// line at the device's pace. Seen at full volume and silent: a silent line
// still takes its time, so the game's pace does not change with the volume.
TEST_F(EspeakEngineTest, SpeakReturnsOnlyOnceTheLineHasBeenHeard) {
  engine.set_rate(230);
  for (double volume : {1.0, 0.0}) {
    SCOPED_TRACE(volume);
    engine.set_volume(volume);
    engine.speak(line);
    EXPECT_GT(engine.last_line_seconds(), 1.5);
    EXPECT_TRUE(heard_to_the_end(engine));
    EXPECT_NE(engine.last_timing().first_sample, 0u) << "no sample of the line reached the mixer";
  }
}

TEST_F(EspeakEngineTest, RateChangesHowLongALineTakes) {
  engine.set_rate(450);
  engine.speak(line);
  const double fast = engine.last_line_seconds();
  engine.set_rate(120);
  engine.speak(line);
  const double slow = engine.last_line_seconds();
  EXPECT_TRUE(heard_to_the_end(engine));
  EXPECT_GT(slow, fast * 1.5) << "fast " << fast << " s, slow " << slow << " s";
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
  EXPECT_LT(length_at(100), at_80);  // above the floor espeak-ng's own rate is heard
}

// The game stops or pauses every effect channel while a line may be playing.
TEST_F(EspeakEngineTest, StoppingAndPausingEffectsDoNotCutTheVoiceShort) {
  engine.set_rate(230);
  bool mid_line = false;
  // Again should the whole line have gone to the mixer before the effects
  // were stopped, as a busy machine may have it.
  for (int attempt = 0; attempt < 5 && !mid_line; ++attempt) {
    engine.speak_soon(line);  // the voice starts; speak() then waits for its end
    const auto give_up = std::chrono::steady_clock::now() + 30s;
    while (engine.last_line_playback().taken == 0 && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(1ms);
    ASSERT_GT(engine.last_line_playback().taken, 0u) << "the mixer never took the line";
    audio.stop_effects();
    audio.pause_effects();
    mid_line = engine.last_line_playback().taken < engine.last_line_playback().whole;
    engine.speak(line);
    EXPECT_TRUE(heard_to_the_end(engine)) << "with the effects stopped and paused";
  }
  EXPECT_TRUE(mid_line) << "the effects were never stopped while the line played";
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
