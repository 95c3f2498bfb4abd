// SPDX-License-Identifier: MIT
#pragma once
#include "output/session.h"

namespace zw {

// The farewell: thanks the player, copies the web address to the clipboard
// and ends the program (by throwing ProgramEnds{0}).
[[noreturn]] void farewell(Session& session);

}  // namespace zw
