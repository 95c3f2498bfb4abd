// SPDX-License-Identifier: MIT
#include "input/repeat_line.h"

#include "output/session.h"

namespace zw {

std::string& repeat_line() { return session().repeat_line; }

void forget_repeat_line() { session().repeat_line = repeat_line_before_any_menu; }

}  // namespace zw
