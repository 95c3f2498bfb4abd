// SPDX-License-Identifier: MIT
// The mixer: effects decoded whole on mixer channels, one music stream
// decoded while it plays. Speech is mixed in outside the channels, at the
// final output (see espeak_engine.cpp), so stopping or pausing the effects
// never touches it; the limiter then keeps the sum from clipping.
#include "platform/real/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/real/latency_log.h"

namespace zw::real {

namespace {

constexpr int mixer_frequency = 44100;
constexpr int mixer_channels = 2;
// Small for a quick voice: 256 frames gave key to voice a median of 3.7 ms
// (p95 6.4 ms), 512 frames 6.8 ms (p95 14.3 ms), see bench/key_to_voice.
// Through a sound server 512 frames made key to ear slower and no steadier
// (bench/key_to_ear.sh).
constexpr int mixer_buffer_frames = 256;
// What SDL asks of a PulseAudio server (and of PipeWire's pipewire-pulse,
// which SDL reaches the same way): SDL asks for one mixer buffer, 5.8 ms,
// and PulseAudio's sink then ran dry about 9 times a second. 20 ms ran dry
// about 50 times less often, with key to ear at a median of 19 ms; PipeWire
// keeps its own minimum either way (bench/key_to_ear.sh). libpulse reads
// it from the environment, where a player's own setting stays first.
// SDL's own PipeWire driver, which skips pipewire-pulse's queue, answered in
// 18 ms instead of 27, but broke up 54 times in 10 busy minutes where
// pipewire-pulse did twice: SDL's order (PulseAudio's protocol first) stays.
constexpr const char* server_latency_ms = "20";

bool open_device() {
  setenv("PULSE_LATENCY_MSEC", server_latency_ms, 0);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(mixer_frequency, MIX_DEFAULT_FORMAT, mixer_channels, mixer_buffer_frames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

class MixerEffect final : public Effect {
 public:
  explicit MixerEffect(Mix_Chunk* chunk) : chunk_(chunk) {}
  ~MixerEffect() override { Mix_FreeChunk(chunk_); }
  MixerEffect(const MixerEffect&) = delete;
  MixerEffect& operator=(const MixerEffect&) = delete;
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

// The mixer's final output: the source (the voice) is mixed into a buffer of
// its own and added to the effects and music at full width, so the limiter
// sees the true sum. SDL_mixer has already cut the effects and music to 16
// bits; their levels leave room enough that they never reach full scale.
struct FinalOutput {
  OutputSource source = nullptr;
  void* context = nullptr;
  Uint16 format = 0;
  std::vector<std::uint8_t> source_buffer = std::vector<std::uint8_t>(16384);
};
FinalOutput final_output;

void mix_final_output(void* udata, Uint8* stream, int bytes) {
  auto& f = *static_cast<FinalOutput*>(udata);
  const int chunk = static_cast<int>(f.source_buffer.size());
  for (int at = 0; at < bytes; at += chunk) {
    const int n = std::min(chunk, bytes - at);
    Uint8* out = stream + at;
    if (f.format != AUDIO_S16SYS && f.format != AUDIO_F32SYS) {
      if (f.source) f.source(f.context, out, n);  // no other format is opened; mixed unlimited
      continue;
    }
    std::memset(f.source_buffer.data(), 0, static_cast<std::size_t>(n));
    if (f.source) f.source(f.context, f.source_buffer.data(), n);
    if (f.format == AUDIO_S16SYS) {
      auto* mix = reinterpret_cast<Sint16*>(out);
      const auto* voice = reinterpret_cast<const Sint16*>(f.source_buffer.data());
      for (int i = 0; i < n / 2; ++i) mix[i] = limit_sum(std::int32_t{mix[i]} + voice[i]);
    } else {
      auto* mix = reinterpret_cast<float*>(out);
      const auto* voice = reinterpret_cast<const float*>(f.source_buffer.data());
      for (int i = 0; i < n / 4; ++i) mix[i] = limit_sample(mix[i] + voice[i]);
    }
  }
}

// A level of 0.0-1.0 as the mixer's 0-255.
Uint8 panning_level(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

float limit_sample(float x) {
  const float m = std::fabs(x);
  if (m <= limiter_threshold) return x;
  constexpr float room = 1.0f - limiter_threshold;
  return std::copysign(limiter_threshold + room * std::tanh((m - limiter_threshold) / room), x);
}

std::int16_t limit_sum(std::int32_t sum) {
  // Below the threshold in whole samples the sum is given back as it is, so
  // the usual case is bit for bit what the mixer made.
  constexpr auto threshold = static_cast<std::int32_t>(limiter_threshold * 32768.0f);
  if (sum >= -threshold && sum <= threshold) return static_cast<std::int16_t>(sum);
  const float limited = limit_sample(static_cast<float>(sum) / 32768.0f);
  return static_cast<std::int16_t>(std::clamp(std::lround(limited * 32768.0f), -32767l, 32767l));
}

void set_output_source(OutputSource source, void* context) {
  Mix_SetPostMix(nullptr, nullptr);  // waits for a running mix to finish
  final_output.source = source;
  final_output.context = context;
  if (final_output.format != 0) Mix_SetPostMix(&mix_final_output, &final_output);
}

SdlAudio::SdlAudio() {
  if (!open_device()) {
    // No sound card (or none free): play into the void at real-time pace.
    // Override, so that an SDL_AUDIODRIVER naming a missing driver gives way too.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!open_device()) throw PlatformError(std::string("cannot open the audio mixer: ") + Mix_GetError());
  }
  Mix_Init(MIX_INIT_OGG);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  format_ = {frequency, format, channels, mixer_buffer_frames};
  log_audio_device(SDL_GetCurrentAudioDriver(), frequency, mixer_buffer_frames);
  final_output.format = format;
  set_output_source(nullptr, nullptr);
}

SdlAudio::~SdlAudio() {
  Mix_SetPostMix(nullptr, nullptr);
  final_output.format = 0;
  free_music();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::set_channel_count(int n) { Mix_AllocateChannels(n); }

int SdlAudio::channel_count() const { return Mix_AllocateChannels(-1); }

std::shared_ptr<Effect> SdlAudio::decode_effect(const Bytes& ogg, const std::string& label) {
  SDL_RWops* rw = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) throw PlatformError("cannot decode sound effect " + label + ": " + Mix_GetError());
  return std::make_shared<MixerEffect>(chunk);
}

int SdlAudio::play_effect(const Effect& e) {
  const auto* effect = dynamic_cast<const MixerEffect*>(&e);
  if (!effect) throw PlatformError("an effect that was not decoded by the mixer");
  return Mix_PlayChannel(-1, effect->chunk(), 0);
}

void SdlAudio::set_levels(int channel, double left, double right) {
  // Full on both sides unregisters the panning, so a channel reused by a
  // louder effect does not keep the quieter levels of the one before.
  Mix_SetPanning(channel, panning_level(left), panning_level(right));
}

void SdlAudio::stop_effects() { Mix_HaltChannel(-1); }

void SdlAudio::pause_effects() { Mix_Pause(-1); }

void SdlAudio::free_music() {
  if (!music_) return;
  // Halting first: freeing a track that is fading out would wait for the fade.
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  music_bytes_.reset();
}

void SdlAudio::load_music(std::shared_ptr<const Bytes> ogg, const std::string& label) {
  free_music();
  if (!ogg) throw PlatformError("no bytes for music track " + label);
  SDL_RWops* rw = SDL_RWFromConstMem(ogg->data(), static_cast<int>(ogg->size()));
  music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!music_) throw PlatformError("cannot load music track " + label + ": " + Mix_GetError());
  music_bytes_ = std::move(ogg);
  music_label_ = label;
}

void SdlAudio::play_music(int loops) {
  if (!music_) throw PlatformError("no music track loaded to play");
  if (Mix_PlayMusic(music_, loops) != 0) {
    throw PlatformError("cannot play music track " + music_label_ + ": " + Mix_GetError());
  }
}

void SdlAudio::set_music_volume(double v) {
  // Whole 128ths, cut toward zero; a negative count would only read the volume.
  Mix_VolumeMusic(std::clamp(static_cast<int>(v * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
}

double SdlAudio::music_volume() const { return Mix_VolumeMusic(-1) / static_cast<double>(MIX_MAX_VOLUME); }

void SdlAudio::fade_out_music(int ms) { Mix_FadeOutMusic(ms); }

void SdlAudio::stop_music() { Mix_HaltMusic(); }

}  // namespace zw::real
