// SPDX-License-Identifier: MIT
#pragma once
#include "output/message.h"
#include "output/session.h"

namespace zw {

// The 52 credit lines, spoken in order as one message.
Lines credits_list();
// Plays the credits and waits for a key.
void play_credits(Session& session);

}  // namespace zw
