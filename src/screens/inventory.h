// SPDX-License-Identifier: MIT
#pragma once
#include "business/stand.h"
#include "output/session.h"

namespace zw {

// The inventory screen: the stock of the moment, and what each item is for.
// Left only by Escape, for the main menu.
[[noreturn]] void inventory_screen(Session& session, const Stand& stand);

}  // namespace zw
