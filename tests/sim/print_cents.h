// SPDX-License-Identifier: MIT
#pragma once
// Amounts in a failed check read as cents, not as the bytes of the type.
#include <ostream>
#include <string>

#include "business/money.h"

namespace zw {
inline void PrintTo(Cents amount, std::ostream* out) { *out << std::to_string(amount.count()) + " cents"; }
}  // namespace zw
