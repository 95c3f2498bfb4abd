// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace zw {

// A message is a text, wrapped to 70 columns before it is spoken, or a list
// of lines spoken as they stand.
using Lines = std::vector<std::string>;
using Message = std::variant<std::string, Lines>;

}  // namespace zw
