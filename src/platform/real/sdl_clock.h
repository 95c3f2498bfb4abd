// SPDX-License-Identifier: MIT
#pragma once
// Time from SDL. Every wait keeps pumping the window's events, so the window
// stays responsive and keys pressed meanwhile wait in the queue.
#include <cstdint>

#include "platform/platform.h"

namespace zw::real {

class SdlClock final : public Clock {
 public:
  std::int64_t now_ms() override;
  void sleep_ms(int ms) override;
  void limit_frame_rate(int fps) override;

 private:
  std::int64_t last_frame_ms_ = -1;
};

}  // namespace zw::real
