// SPDX-License-Identifier: MIT
// Opens the outside world in the game's order: the audio mixer first, then
// SDL's video, events and timers, then the fonts; the voice mixes into the
// opened mixer. Closing goes the other way.
#include "platform/real/real_platform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/real/backends.h"
#include "platform/real/brlapi_display.h"
#include "platform/real/espeak_engine.h"
#include "platform/real/sdl_audio.h"
#include "platform/real/sdl_clock.h"
#include "platform/real/sdl_input.h"
#include "platform/real/sdl_window.h"
#include "platform/real/speech_and_braille.h"

namespace zw {

namespace {

// SDL itself: the video, events and timers, and the font renderer.
class SdlSession {
 public:
  SdlSession() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      throw PlatformError(std::string("cannot start SDL: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
      throw PlatformError(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
  }
  ~SdlSession() {
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// Members are built in the order listed and torn down in reverse: the voice
// leaves the mixer before the mixer closes, the window before SDL quits.
class OpenedPlatform final : public RealPlatform {
 public:
  OpenedPlatform(const std::function<void(const std::string&)>& log_trouble, const std::string& window_icon)
      : speech_(audio_.format()),
        reader_(real::make_speechd_reader(log_trouble),
                real::make_brlapi_display({[this] { return window_.x11_window_id(); }, log_trouble})),
        clipboard_(real::make_clipboard(log_trouble)),
        browser_(real::make_browser()),
        archive_(real::make_zip_archive()),
        random_(real::make_random()),
        platform_{window_, input_, clock_, audio_, speech_, reader_, *clipboard_, *browser_, *archive_, *random_} {
    // The braille display's panning keys are read whenever the game reads its own.
    input_.set_poll_hook([this] { reader_.braille().poll(); });
    if (!window_icon.empty()) window_.use_icon(window_icon, log_trouble);
  }

  Platform& platform() override { return platform_; }

 private:
  // First up, last down: SDL as a whole.
  struct SdlLifetime {
    // SIGINT and SIGTERM end the game as usual rather than turning into a
    // close request the game ignores.
    SdlLifetime() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }
    ~SdlLifetime() { SDL_Quit(); }
  } lifetime_;
  real::SdlAudio audio_;
  SdlSession sdl_;
  real::SdlWindow window_;
  real::SdlInput input_;
  real::SdlClock clock_;
  real::EspeakEngine speech_;
  real::SpeechAndBraille reader_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<Browser> browser_;
  std::unique_ptr<Archive> archive_;
  std::unique_ptr<Random> random_;
  Platform platform_;
};

}  // namespace

std::unique_ptr<RealPlatform> RealPlatform::open(std::function<void(const std::string&)> log_trouble,
                                                 const std::string& window_icon) {
  return std::make_unique<OpenedPlatform>(log_trouble, window_icon);
}

}  // namespace zw
