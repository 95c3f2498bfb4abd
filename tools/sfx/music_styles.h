// SPDX-License-Identifier: MIT
#pragma once
// The thirteen pieces of music: the title, the start menu, the credits and
// the ten tracks that play while the stand is open.
#include <vector>

#include "sfx/composer.h"

namespace zw::sound {

const std::vector<Style>& music_styles();

}  // namespace zw::sound
