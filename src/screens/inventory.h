// SPDX-License-Identifier: MIT
#pragma once
#include "business/stand.h"

namespace zw {

// The inventory screen: the stock of the moment, and what each item is for.
// Left only by Escape, for the main menu.
[[noreturn]] void inventory_screen(const Stand& stand);

}  // namespace zw
