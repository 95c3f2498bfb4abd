// SPDX-License-Identifier: MIT
#pragma once

namespace zw {

// The maker's jingle, the intro music and "Press any key to start.".
void title_sequence();

// Waits until a key is pressed; every other event is ignored.
void wait_for_key_down();

}  // namespace zw
