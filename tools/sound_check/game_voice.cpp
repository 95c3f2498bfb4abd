// SPDX-License-Identifier: MIT
#include "sound_check/game_voice.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "platform/real/espeak_engine.h"
#include "platform/real/sdl_audio.h"

namespace zw::sound {

namespace {

// The mixer's output written to a file, trimmed to the voice: nothing else
// plays, so the first and last samples that are not zero are the line's.
Audio read_voice(const std::filesystem::path& raw) {
  std::ifstream in(raw, std::ios::binary);
  std::vector<std::int16_t> samples;
  std::int16_t pair[2];
  while (in.read(reinterpret_cast<char*>(pair), sizeof pair)) samples.insert(samples.end(), pair, pair + 2);
  std::size_t first = 0, last = samples.size() / 2;
  while (first < last && samples[2 * first] == 0 && samples[2 * first + 1] == 0) ++first;
  while (last > first && samples[2 * last - 2] == 0 && samples[2 * last - 1] == 0) --last;
  Audio a(last - first);
  for (std::size_t i = first; i < last; ++i) {
    a.left[i - first] = float(samples[2 * i]) / 32768.0f;
    a.right[i - first] = float(samples[2 * i + 1]) / 32768.0f;
  }
  return a;
}

// SDL warns on every opening that the disk driver is in use.
void quiet_log(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

std::vector<Audio> speak_lines_as_heard(const std::vector<std::string>& lines, const VoiceSettings& settings) {
  const auto raw = std::filesystem::temp_directory_path() / ("zw-voice-" + std::to_string(::getpid()) + ".raw");
  // SDL's "disk" driver writes what the device would play, here as fast as
  // it can. The engine hands it each line only once the whole line is
  // synthesised: a device faster than real time would otherwise outrun the
  // voice on a busy machine and play gaps of silence into the line (a line
  // then measured 2.9 s instead of 0.6 s, 6 LU too quiet).
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  SDL_LogOutputFunction log_before = nullptr;
  void* log_context = nullptr;
  SDL_LogGetOutputFunction(&log_before, &log_context);
  SDL_LogSetOutputFunction(&quiet_log, nullptr);
  std::vector<Audio> voices;
  for (const std::string& line : lines) {
    {
      // A fresh device for every line, so each file holds one line.
      real::SdlAudio audio;
      const std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
      const real::MixerFormat& f = audio.format();
      if (driver != "disk" || f.frequency != sample_rate || f.channels != 2 || f.format != AUDIO_S16SYS)
        throw std::runtime_error("the mixer did not open as 44.1 kHz 16-bit stereo on SDL's disk driver (" + driver + ")");
      real::EspeakEngine engine(f);
      engine.mix_whole_lines_only();
      const auto voices_offered = engine.voices();
      if (voices_offered.empty()) throw std::runtime_error("espeak-ng offers no English voice");
      engine.set_voice(voices_offered.front().id);  // the game's first voice, its default
      engine.set_rate(settings.rate);
      engine.set_volume(settings.volume);
      engine.speak(line);
    }
    voices.push_back(read_voice(raw));
    if (voices.back().frames() == 0) throw std::runtime_error("no voice was heard for \"" + line + "\"");
  }
  std::filesystem::remove(raw);
  SDL_LogSetOutputFunction(log_before, log_context);
  return voices;
}

}  // namespace zw::sound
