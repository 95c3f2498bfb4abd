// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>
#include "business/translatable.h"

namespace zw {

// The selling places, in menu order. The local events name their places with
// exactly these texts.
inline const std::vector<std::string> PLACES = {N_("The park"), N_("The town square"), N_("The school"),
                                                N_("Near the mall")};

}  // namespace zw
