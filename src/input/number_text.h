// SPDX-License-Identifier: MIT
#pragma once
// Reading typed amounts and writing them back for the player to confirm.
// A typed number may carry white space of any script around it, a sign, single underscores
// between digits and digits of any script; it is read the same whatever the
// system's locale.
#include <cstdint>
#include <optional>
#include <string>

namespace zw {

// A whole number: optional white space, an optional sign and digits (single
// underscores between them). Nothing when the text is not such a number or
// does not fit in 64 bits.
std::optional<std::int64_t> read_whole_number(const std::string& text);

// Any text that passes is_number, rounded to the nearest double; magnitudes
// beyond the double range give infinity. Nothing when is_number fails.
std::optional<double> read_decimal_number(const std::string& text);

// "7", "-12": no plus sign and no leading zeros.
std::string whole_number_text(std::int64_t value);

// The shortest digits that read back to the same double: "2.0", "0.05",
// "1e-05", "1e+16", "-0.0", "inf", "nan".
std::string decimal_number_text(double value);

}  // namespace zw
