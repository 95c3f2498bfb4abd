// SPDX-License-Identifier: MIT
#include "output/player_settings.h"

namespace zw {

namespace {
const Settings fresh;
const Settings* installed = nullptr;
}  // namespace

void use_player_settings(const Settings* settings) { installed = settings; }

const Settings& player_settings() { return installed ? *installed : fresh; }

}  // namespace zw
