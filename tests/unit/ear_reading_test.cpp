// SPDX-License-Identifier: MIT
// What the key-to-ear benchmark reads: how soon a key was answered and the
// dropouts in a recording of the sink, and the underruns in a sound server's
// log. A fault here would print figures that look right and are not.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ear/answers.h"
#include "ear/underrun_log.h"

namespace zw::bench {
namespace {

constexpr int rate = 48000;
constexpr std::size_t ms = rate / 1000;
constexpr std::int64_t start_ns = 5'000'000'000;

// A second of silence on the clock from start_ns, in one stretch.
Recording silent_second() {
  Recording r;
  r.rate = rate;
  r.peak.assign(rate, 0.0f);
  r.anchors = {{0, start_ns}};
  return r;
}

void sound(Recording& r, std::size_t from_ms, std::size_t to_ms, float level = 0.5f) {
  std::fill(r.peak.begin() + static_cast<long>(from_ms * ms), r.peak.begin() + static_cast<long>(to_ms * ms), level);
}

std::int64_t at_ms(double t) { return start_ns + static_cast<std::int64_t>(t * 1e6); }

TEST(KeyToEarRecording, EachKeyIsAnsweredByTheFirstSoundAfterIt) {
  Recording r = silent_second();
  sound(r, 120, 300);
  sound(r, 527, 700);
  const auto answers = find_answers(r, {at_ms(100), at_ms(500)});
  ASSERT_EQ(answers.size(), 2u);
  ASSERT_TRUE(answers[0].to_sink_ms && answers[1].to_sink_ms);
  EXPECT_NEAR(*answers[0].to_sink_ms, 20.0, 0.05);
  EXPECT_NEAR(*answers[1].to_sink_ms, 27.0, 0.05);
  EXPECT_FALSE(answers[0].sound_at_key);
  EXPECT_EQ(answers[0].dropouts + answers[1].dropouts, 0);
}

TEST(KeyToEarRecording, AStretchPlacedOnItsOwnMovesItsSoundsInTime) {
  // The second stretch began 40 ms later than its frames alone would say
  // (the server rewound and played again): the answer is that much later.
  Recording r = silent_second();
  r.anchors.push_back({400 * ms, at_ms(440)});
  sound(r, 420, 500);
  const auto answers = find_answers(r, {at_ms(430)});
  ASSERT_TRUE(answers[0].to_sink_ms);
  EXPECT_NEAR(*answers[0].to_sink_ms, 30.0, 0.05);
}

TEST(KeyToEarRecording, NoSoundWithinTheLongestWaitIsNoAnswer) {
  Recording r = silent_second();
  sound(r, 400, 500);
  Hearing hearing;
  hearing.longest_wait_ms = 200;
  const auto answers = find_answers(r, {at_ms(100)}, hearing);
  EXPECT_FALSE(answers[0].to_sink_ms);
  // A sound still playing when the key comes is said to be there.
  EXPECT_TRUE(find_answers(r, {at_ms(450)})[0].sound_at_key);
}

TEST(KeyToEarRecording, OnlyASilenceCutIntoLoudSoundIsADropout) {
  struct Case {
    const char* what;
    float level_around;
    std::size_t gap_ms;
    bool recorder_missed;
    int dropouts;
  };
  const Case cases[] = {
      {"a cut of 5 ms in loud sound", 0.5f, 5, false, 1},
      {"a pause between words, faded to -26 dBFS", 0.05f, 5, false, 0},
      {"a cut shorter than a millisecond", 0.5f, 0, false, 0},
      {"a cut the recorder missed itself", 0.5f, 5, true, 0},
  };
  for (const auto& c : cases) {
    Recording r = silent_second();
    sound(r, 100, 300, c.level_around);
    // A cut of under a millisecond: a few frames.
    const std::size_t gap_frames = c.gap_ms ? c.gap_ms * ms : ms / 4;
    std::fill(r.peak.begin() + static_cast<long>(200 * ms), r.peak.begin() + static_cast<long>(200 * ms + gap_frames),
              0.0f);
    if (c.recorder_missed) r.lost.push_back({200 * ms, 200 * ms + gap_frames});
    EXPECT_EQ(count_dropouts(r, 0, r.peak.size()), c.dropouts) << c.what;
  }
}

TEST(KeyToEarServerLog, PipeWireCountsTheUnderrunsItLeftOut) {
  // pipewire-pulse 0.3.65 at level 3: two underruns logged, then seven left
  // out by its rate limit, said just before the next one it logs.
  std::istringstream log(
      "[I][24235.649283] mod.protocol-pulse | [        server.c:  337 on_client_data()] server 0x561a930af460: "
      "client 0x561a9321c170 [pactl] disconnected\n"
      "[I][24237.808725] mod.protocol-pulse | [        stream.c:  234 stream_send_underflow()] [zestwick]: "
      "UNDERFLOW channel:0 offset:3893160\n"
      "[I][24237.811503] mod.protocol-pulse | [        stream.c:  234 stream_send_underflow()] [zestwick]: "
      "UNDERFLOW channel:0 offset:3894184\n"
      "[I][24264.032680] mod.protocol-pulse | [  pulse-server.h:   96 ratelimit_test()] 7 events suppressed\n"
      "[I][24264.032682] mod.protocol-pulse | [        stream.c:  234 stream_send_underflow()] [zestwick]: "
      "UNDERFLOW channel:0 offset:8518136\n");
  const Underruns u = pipewire_underruns(log);
  EXPECT_EQ(u.counted, 10);
  EXPECT_EQ(u.played, 10);
}

TEST(KeyToEarServerLog, PulseAudioTellsThePlayedUnderrunsFromTheRewound) {
  // PulseAudio 16.1 at debug level: the first underrun as logged (884 bytes
  // asked back, 364 rewound: 520 played as silence); the second rewound
  // whole; the third with nothing left to rewind; and a rewind that no
  // underrun asked for.
  std::istringstream log(
      "D: [null-sink] protocol-native.c: Implicit underrun of 'Audio Stream'\n"
      "D: [null-sink] protocol-native.c: Requesting rewind due to end of underrun.\n"
      "D: [null-sink] module-null-sink.c: Requested to rewind 884 bytes.\n"
      "D: [null-sink] sink.c: Processing rewind...\n"
      "D: [null-sink] sink-input.c: Have to rewind 364 bytes on render memblockq.\n"
      "D: [null-sink] source.c: Processing rewind...\n"
      "D: [null-sink] module-null-sink.c: Rewound 364 bytes.\n"
      "D: [null-sink] protocol-native.c: Implicit underrun of 'Audio Stream'\n"
      "D: [null-sink] protocol-native.c: Requesting rewind due to end of underrun.\n"
      "D: [null-sink] module-null-sink.c: Requested to rewind 1764 bytes.\n"
      "D: [null-sink] sink.c: Processing rewind...\n"
      "D: [null-sink] module-null-sink.c: Rewound 1764 bytes.\n"
      "D: [null-sink] protocol-native.c: Implicit underrun of 'Audio Stream'\n"
      "D: [null-sink] protocol-native.c: Requesting rewind due to end of underrun.\n"
      "D: [null-sink] module-null-sink.c: Requested to rewind 400 bytes.\n"
      "D: [null-sink] module-null-sink.c: Requested to rewind 2000 bytes.\n"
      "D: [null-sink] sink.c: Processing rewind...\n"
      "D: [null-sink] module-null-sink.c: Rewound 2000 bytes.\n");
  const Underruns u = pulseaudio_underruns(log);
  EXPECT_EQ(u.counted, 3);
  EXPECT_EQ(u.played, 2);
  EXPECT_EQ(u.played_bytes, 520 + 400);
}

}  // namespace
}  // namespace zw::bench
