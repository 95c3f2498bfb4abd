// SPDX-License-Identifier: MIT
#pragma once
// The platform the game is running on. Start-up installs the real one; tests
// install a scripted one.
#include "platform/platform.h"

namespace zw {

Platform& io();
void use_platform(Platform* p);
// The platform installed, or nullptr.
Platform* io_if_any();

}  // namespace zw
