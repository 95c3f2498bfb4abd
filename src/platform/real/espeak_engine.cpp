// SPDX-License-Identifier: MIT
// espeak-ng synthesises synchronously on the game thread; each chunk it hands
// back is resampled into an SDL audio stream, and the mixer's post-mix hook
// adds that stream to whatever the device plays next. The first chunk arrives
// a fraction of a millisecond after the call, so the voice starts within one
// device buffer.
#include "platform/real/espeak_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <espeak-ng/speak_lib.h>
#include <sonic.h>

#include <algorithm>
#include <cmath>

#include "platform/real/latency_log.h"

namespace zw::real {

namespace {

EspeakEngine* active_engine = nullptr;

constexpr int espeak_slowest_rate = espeak::slowest_rate;
constexpr int espeak_volume = espeak::own_volume;
using espeak::english_voices;

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The file names of the installed voices ("en-us") or, given "variant",
// of the variants ("f2"), lower case as espeak-ng matches them.
std::vector<std::string> installed(const char* kind) {
  espeak_VOICE wanted{};
  wanted.languages = kind;
  std::vector<std::string> found;
  for (const espeak_VOICE** v = espeak_ListVoices(kind ? &wanted : nullptr); v && *v; ++v) {
    const std::string id = (*v)->identifier ? (*v)->identifier : "";
    found.push_back(lower(id.substr(id.rfind('/') + 1)));  // "gmw/en-US" -> "en-us"
  }
  return found;
}

std::vector<EspeakVoice> available_voices() {
  const auto files = installed(nullptr);
  const auto variants = installed("variant");
  auto has = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  std::vector<EspeakVoice> offered;
  for (const EspeakVoice& v : english_voices) {
    const auto plus = v.espeak_name.find('+');
    if (!has(files, v.espeak_name.substr(0, plus))) continue;
    if (plus != std::string::npos && !has(variants, v.espeak_name.substr(plus + 1))) continue;
    offered.push_back(v);
  }
  return offered;
}

// The file name of the installed voice that speaks the language best ("es"
// for "es", or for "es-mx" when no voice names that), or empty. espeak-ng keeps
// each voice's languages as a priority byte (lower is better) and a name, one
// after another up to a zero byte.
std::string installed_voice_of(const std::string& language) {
  const std::string primary = language.substr(0, language.find('-'));
  std::string best;
  int best_rank = 0;
  for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v) {
    if (!(*v)->identifier || !(*v)->languages) continue;
    for (const char* entry = (*v)->languages; *entry;) {
      const int priority = static_cast<unsigned char>(*entry);
      const std::string name = lower(entry + 1);
      entry += 1 + name.size() + 1;
      // The language itself before its primary part, then by espeak-ng's priority.
      const int rank = name == language ? 1 + priority : name == primary ? 1000 + priority : 0;
      if (rank > 0 && (best.empty() || rank < best_rank)) {
        const std::string id = (*v)->identifier;
        best = lower(id.substr(id.rfind('/') + 1));
        best_rank = rank;
      }
    }
  }
  return best;
}

std::int64_t ticks_to_ms(std::uint64_t ticks) {
  return static_cast<std::int64_t>(ticks * 1000 / SDL_GetPerformanceFrequency());
}

// Keeps the window answering while the game thread is busy speaking.
void pump_window_events() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_PumpEvents();
}

}  // namespace

struct EspeakCallbacks {
  static int synth(short* samples, int count, espeak_EVENT*) {
    if (active_engine && samples && count > 0) active_engine->queue_samples(samples, count);
    return 0;  // go on synthesising
  }
  static void post_mix(void* engine, Uint8* out, int bytes) { static_cast<EspeakEngine*>(engine)->mix_into(out, bytes); }
};

EspeakEngine::EspeakEngine(const MixerFormat& mixer) : mixer_(mixer) {
  if (active_engine) throw PlatformError("espeak-ng is already in use by another voice");
  // Started once and left running: espeak-ng 1.51 hangs in espeak_Terminate
  // when it has been started a second time in the same process.
  static const int espeak_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 20, nullptr, espeakINITIALIZE_DONT_EXIT);
  sample_rate_ = espeak_rate;
  if (sample_rate_ <= 0) throw PlatformError("cannot start the espeak-ng voice (is espeak-ng-data installed?)");
  stretcher_ = sonicCreateStream(sample_rate_, 1);
  if (!stretcher_) throw PlatformError("cannot start libsonic to slow the voice down");
  stretched_.resize(4096);
  voices_ = available_voices();
  if (!voices_.empty()) set_voice(voices_.front().voice.id);
  set_rate(rate_);
  // The player's volume scales the samples. At espeak-ng's own 100 the
  // voice's peaks come within 2 dB of full scale; 80 leaves 3 dB of room for
  // the cues and the music under it.
  espeak_SetParameter(espeakVOLUME, espeak_volume, 0);
  // Room for a whole device buffer in any format the mixer may have chosen.
  mix_buffer_.resize(static_cast<std::size_t>(mixer_.buffer_frames) * 4 * 8);
  stream_ = SDL_NewAudioStream(AUDIO_S16SYS, 1, sample_rate_, mixer_.format, static_cast<Uint8>(mixer_.channels),
                               mixer_.frequency);
  if (!stream_) {
    sonicDestroyStream(stretcher_);
    throw PlatformError(std::string("cannot convert the voice to the mixer's format: ") + SDL_GetError());
  }
  active_engine = this;
  espeak_SetSynthCallback(&EspeakCallbacks::synth);
  set_output_source(&EspeakCallbacks::post_mix, this);
}

EspeakEngine::~EspeakEngine() {
  set_output_source(nullptr, nullptr);  // waits for a running mix to finish
  espeak_SetSynthCallback(nullptr);
  SDL_FreeAudioStream(stream_);
  sonicDestroyStream(stretcher_);
  active_engine = nullptr;
}

std::vector<Voice> EspeakEngine::voices() {
  std::vector<Voice> list;
  for (const auto& v : voices_) list.push_back(v.voice);
  return list;
}

std::string EspeakEngine::voice_for_language(const std::string& language) {
  // Looked up once: the game asks before every line.
  auto known = language_voices_.find(language);
  if (known == language_voices_.end()) known = language_voices_.emplace(language, installed_voice_of(lower(language))).first;
  return known->second;
}

void EspeakEngine::set_voice(const std::string& id) {
  if (id == voice_) return;  // a change costs 10-20 ms, and every line sets the voice
  auto offered = std::find_if(voices_.begin(), voices_.end(), [&](const auto& v) { return v.voice.id == id; });
  const std::string name = offered != voices_.end() ? offered->espeak_name : id;
  if (espeak_SetVoiceByName(name.c_str()) != EE_OK) throw PlatformError("the espeak-ng voice " + id + " is not installed");
  voice_ = id;
  started_.reset();  // a line started in another voice is spoken again
  set_rate(rate_);   // a new voice starts at its own default rate
}

void EspeakEngine::set_rate(int words_per_minute) {
  if (words_per_minute != rate_) started_.reset();
  rate_ = words_per_minute;
  espeak_SetParameter(espeakRATE, std::max(words_per_minute, espeak_slowest_rate), 0);
  // 50 words a minute: spoken at 80 and played at 50/80 of its speed.
  slowdown_ = words_per_minute < espeak_slowest_rate
                  ? static_cast<float>(std::max(words_per_minute, 1)) / espeak_slowest_rate
                  : 1.0f;
  sonicSetSpeed(stretcher_, slowdown_);
}

void EspeakEngine::set_volume(double v) {
  volume_ = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * SDL_MIX_MAXVOLUME));
}

void EspeakEngine::queue_samples(const short* samples, int count) {
  if (before_first_sound_) {
    // espeak-ng opens a line that starts with p, t or k with the stop's
    // silence, up to ~35 ms of it: nothing to hear, so the voice starts with
    // the first sound instead.
    const short* sound = std::find_if(samples, samples + count, [](short s) { return s != 0; });
    if (sound == samples + count) return;
    count -= static_cast<int>(sound - samples);
    samples = sound;
    before_first_sound_ = false;
  }
  if (slowdown_ == 1.0f) return put_into_stream(samples, count);
  sonicWriteShortToStream(stretcher_, const_cast<short*>(samples), count);
  take_slowed_samples();
}

// Whatever the stretcher has ready goes on to be heard.
void EspeakEngine::take_slowed_samples() {
  for (;;) {
    const int got = sonicReadShortFromStream(stretcher_, stretched_.data(), static_cast<int>(stretched_.size()));
    if (got <= 0) return;
    put_into_stream(stretched_.data(), got);
  }
}

void EspeakEngine::put_into_stream(const short* samples, int count) {
  synthesised_samples_ += count;
  std::lock_guard lock(stream_mutex_);
  SDL_AudioStreamPut(stream_, samples, count * static_cast<int>(sizeof(short)));
}

void EspeakEngine::mix_into(std::uint8_t* out, int bytes) {
  if (whole_lines_only_ && synthesising_) return;
  int got = 0;
  {
    std::lock_guard lock(stream_mutex_);
    if (SDL_AudioStreamAvailable(stream_) == 0) return;
    got = SDL_AudioStreamGet(stream_, mix_buffer_.data(), std::min(bytes, static_cast<int>(mix_buffer_.size())));
    if (got > 0) mixed_bytes_ += static_cast<std::size_t>(got);
  }
  if (got <= 0) return;
  if (first_sample_ == 0 &&
      std::any_of(mix_buffer_.begin(), mix_buffer_.begin() + got, [](std::uint8_t b) { return b != 0; })) {
    first_sample_ = SDL_GetPerformanceCounter();
  }
  SDL_MixAudioFormat(out, mix_buffer_.data(), mixer_.format, static_cast<Uint32>(got), volume_);
}

std::size_t EspeakEngine::queued_bytes() {
  std::lock_guard lock(stream_mutex_);
  return static_cast<std::size_t>(SDL_AudioStreamAvailable(stream_));
}

void EspeakEngine::speak_soon(const std::string& utf8) {
  if (started_ != utf8) start(utf8);
}

void EspeakEngine::speak(const std::string& utf8) {
  if (started_ != utf8) start(utf8);
  started_.reset();
  wait_until_heard(synthesised_samples_ * 1000 / sample_rate_);
  log_speech(asked_, first_sample_);
}

void EspeakEngine::start(const std::string& utf8) {
  {
    std::lock_guard lock(stream_mutex_);
    SDL_AudioStreamClear(stream_);
    mixed_bytes_ = 0;
  }
  line_bytes_ = 0;
  synthesised_samples_ = 0;
  before_first_sound_ = true;
  first_sample_ = 0;
  asked_ = SDL_GetPerformanceCounter();
  synthesising_ = true;
  // Synchronous mode: returns once the whole line has gone through the
  // callback, long before it has been heard.
  espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  if (slowdown_ != 1.0f) {
    // The stretcher holds back the end of the line until told it is over.
    sonicFlushStream(stretcher_);
    take_slowed_samples();
  }
  {
    std::lock_guard lock(stream_mutex_);
    SDL_AudioStreamFlush(stream_);  // the resampler's last few samples
    // The mixer may have taken the line's start already.
    line_bytes_ = mixed_bytes_ + static_cast<std::size_t>(SDL_AudioStreamAvailable(stream_));
  }
  synthesising_ = false;
  started_ = utf8;
}

void EspeakEngine::wait_until_heard(std::int64_t audio_ms) {
  // Should the device stop taking audio, give up well after the line's length.
  const std::int64_t give_up = ticks_to_ms(asked_) + audio_ms + 2000;
  while (queued_bytes() > 0 && ticks_to_ms(SDL_GetPerformanceCounter()) < give_up) {
    pump_window_events();
    SDL_Delay(1);
  }
  // The last samples were taken into a device buffer; let it play out.
  const Uint32 buffer_ms = static_cast<Uint32>(mixer_.buffer_frames * 1000 / std::max(1, mixer_.frequency));
  pump_window_events();
  SDL_Delay(buffer_ms + 2);
}

}  // namespace zw::real
