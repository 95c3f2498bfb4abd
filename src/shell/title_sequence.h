// SPDX-License-Identifier: MIT
#pragma once
#include "output/session.h"

namespace zw {

// The maker's jingle, the intro music and "Press any key to start.".
void title_sequence(Session& session);

// Waits until a key is pressed; every other event is ignored.
void wait_for_key_down(Session& session);

}  // namespace zw
