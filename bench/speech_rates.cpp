// SPDX-License-Identifier: MIT
// How long one line lasts at the slowest speaking rates: espeak-ng goes no
// slower than 80 words a minute, and below that the line is stretched, so
// 50, 60 and 70 must last longer than 80, roughly in proportion. Prints the
// length of the audio and the time the blocking call took, on the dummy
// audio driver.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/real/espeak_engine.h"
#include "platform/real/sdl_audio.h"

int main() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  zw::real::SdlAudio audio;
  zw::real::EspeakEngine engine(audio.format());
  engine.set_voice(engine.voices().front().id);

  const std::string line = "The TTS engine will now speak at this many words per minute.";
  const int rates[] = {50, 60, 70, 80, 100};
  double audio_s[5], took_s[5];
  for (int i = 0; i < 5; ++i) {
    engine.set_rate(rates[i]);
    const Uint64 start = SDL_GetPerformanceCounter();
    engine.speak(line);
    took_s[i] = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
    audio_s[i] = engine.last_line_seconds();
  }
  const double at_80 = audio_s[3];
  std::printf("one line (%zu characters), %s driver:\n", line.size(), SDL_GetCurrentAudioDriver());
  for (int i = 0; i < 5; ++i)
    std::printf("  %3d wpm: audio %.2f s (%.2f x the 80 wpm line; in proportion %.2f), speak() took %.2f s\n",
                rates[i], audio_s[i], audio_s[i] / at_80, 80.0 / rates[i], took_s[i]);
  return 0;
}
