// SPDX-License-Identifier: MIT
#pragma once
// The game's own voice: espeak-ng synthesises each line on the game thread
// and the mixer plays it outside its channels, so stopping or pausing the
// effects never cuts the voice off. espeak-ng speaks no slower than 80 words
// a minute; slower rates are spoken at 80 and stretched by libsonic, which
// keeps the pitch.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/espeak/english_voices.h"
#include "platform/platform.h"
#include "platform/real/sdl_audio.h"

struct _SDL_AudioStream;
struct sonicStreamStruct;

namespace zw::real {

// A voice as the player sees it, and the name espeak-ng loads it by.
using EspeakVoice = espeak::OfferedVoice;

class EspeakEngine final : public SpeechEngine {
 public:
  // Needs the mixer open (the voice is mixed into its output). Only one
  // engine may exist at a time: espeak-ng keeps its state in the library.
  // Throws PlatformError when espeak-ng cannot start.
  explicit EspeakEngine(const MixerFormat& mixer);
  ~EspeakEngine() override;
  EspeakEngine(const EspeakEngine&) = delete;
  EspeakEngine& operator=(const EspeakEngine&) = delete;

  std::vector<Voice> voices() override;
  void set_voice(const std::string& id) override;
  void set_rate(int words_per_minute) override;
  void set_volume(double v) override;
  void speak(const std::string& utf8) override;
  void speak_soon(const std::string& utf8) override;
  std::string voice_for_language(const std::string& language) override;

  // For measuring: SDL performance-counter readings of the last speak() call
  // and of the moment its first audible sample was mixed (0 when none was).
  struct Timing {
    std::uint64_t asked = 0;
    std::uint64_t first_sample = 0;
  };
  Timing last_timing() const { return {asked_, first_sample_.load()}; }
  // For measuring on a device that runs faster than real time: the mixer
  // takes nothing of a line until all of it is synthesised, so no gap of
  // silence is played into it when the synthesis falls behind.
  void mix_whole_lines_only() { whole_lines_only_ = true; }
  // How long the last line plays, in seconds, once slowed down.
  double last_line_seconds() const { return static_cast<double>(synthesised_samples_) / sample_rate_; }
  // For checking that a line is heard to the end whatever the machine's load:
  // the bytes of the last line, in the mixer's format, that the mixer has
  // taken so far, and all of them (known once the line is synthesised).
  struct Playback {
    std::size_t taken = 0;
    std::size_t whole = 0;
  };
  Playback last_line_playback() const { return {mixed_bytes_.load(), line_bytes_}; }

 private:
  friend struct EspeakCallbacks;  // espeak-ng's and the mixer's hooks
  void start(const std::string& utf8);  // synthesises the line into the stream the mixer reads
  void queue_samples(const short* samples, int count);
  void put_into_stream(const short* samples, int count);
  void take_slowed_samples();
  void mix_into(std::uint8_t* out, int bytes);
  std::size_t queued_bytes();
  void wait_until_heard(std::int64_t audio_ms);

  MixerFormat mixer_;
  int sample_rate_ = 0;
  std::vector<EspeakVoice> voices_;
  std::map<std::string, std::string> language_voices_;  // language -> voice, as found
  std::string voice_;
  int rate_ = 175;
  // Below espeak-ng's slowest rate: the speed the audio is played at, 1 when
  // it is not slowed down.
  float slowdown_ = 1.0f;
  sonicStreamStruct* stretcher_ = nullptr;
  std::vector<short> stretched_;  // samples read back from the stretcher

  std::mutex stream_mutex_;  // the audio thread reads what the game thread writes
  _SDL_AudioStream* stream_ = nullptr;
  std::vector<std::uint8_t> mix_buffer_;  // the audio thread's own
  std::atomic<int> volume_{128};         // in the mixer's 0-128
  std::int64_t synthesised_samples_ = 0;
  std::atomic<std::size_t> mixed_bytes_{0};  // of the line playing; changed under stream_mutex_
  std::size_t line_bytes_ = 0;
  bool before_first_sound_ = true;
  bool whole_lines_only_ = false;
  std::atomic<bool> synthesising_{false};
  std::optional<std::string> started_;  // a line already playing, not yet waited for

  std::uint64_t asked_ = 0;
  std::atomic<std::uint64_t> first_sample_{0};
};

}  // namespace zw::real
