// SPDX-License-Identifier: MIT
#include "platform/real/sdl_clock.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace zw::real {

namespace {
constexpr std::int64_t pump_interval_ms = 10;
}

SdlClock::SdlClock() {
  if (const char* scale = std::getenv("ZW_TEST_TIME_SCALE")) {
    char* end = nullptr;
    const double s = std::strtod(scale, &end);
    if (end != scale && *end == '\0' && s >= 0.01 && s <= 1.0) wait_scale_ = s;
  }
}

std::int64_t SdlClock::now_ms() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

void SdlClock::sleep_ms(int ms) { wait_ms(static_cast<std::int64_t>(std::max(ms, 0) * wait_scale_)); }

void SdlClock::wait_ms(std::int64_t ms) {
  const std::int64_t until = now_ms() + ms;
  for (;;) {
    SDL_PumpEvents();
    const std::int64_t left = until - now_ms();
    if (left <= 0) return;
    SDL_Delay(static_cast<Uint32>(std::min(left, pump_interval_ms)));
  }
}

void SdlClock::limit_frame_rate(int fps) {
  if (fps > 0 && last_frame_ms_ >= 0) {
    const std::int64_t due = last_frame_ms_ + 1000 / fps;
    const std::int64_t left = due - now_ms();
    if (left > 0) wait_ms(left);
  }
  last_frame_ms_ = now_ms();
}

}  // namespace zw::real
