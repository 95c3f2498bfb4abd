// SPDX-License-Identifier: MIT
#pragma once
// Time from SDL. Every wait keeps pumping the window's events, so the window
// stays responsive and keys pressed meanwhile wait in the queue.
#include <cstdint>

#include "platform/platform.h"

namespace zw::real {

class SdlClock final : public Clock {
 public:
  // ZW_TEST_TIME_SCALE (a number from 0.01 to 1) shortens the game's fixed
  // waits, the title's among them, for the tests that drive the real game;
  // players never set it.
  SdlClock();
  std::int64_t now_ms() override;
  void sleep_ms(int ms) override;
  void limit_frame_rate(int fps) override;

 private:
  void wait_ms(std::int64_t ms);

  double wait_scale_ = 1.0;
  std::int64_t last_frame_ms_ = -1;
};

}  // namespace zw::real
