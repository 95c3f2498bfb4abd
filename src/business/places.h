// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

namespace zw {

// The selling places, in menu order. The local events name their places with
// exactly these texts.
inline const std::vector<std::string> PLACES = {"The park", "The town square", "The school", "Near the mall"};

}  // namespace zw
