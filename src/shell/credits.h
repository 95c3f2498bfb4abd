// SPDX-License-Identifier: MIT
#pragma once
#include "output/message.h"

namespace zw {

// The 52 credit lines, spoken in order as one message.
const Lines& credits_list();
// Plays the credits and waits for a key.
void play_credits();

}  // namespace zw
