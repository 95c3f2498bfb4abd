// SPDX-License-Identifier: MIT
#pragma once
// Amounts in a failed check read as cents, not as the bytes of the type.
#include <ostream>

#include "business/money.h"

namespace zw {
inline void PrintTo(Cents amount, std::ostream* out) { *out << amount.count() << " cents"; }
}  // namespace zw
