// SPDX-License-Identifier: MIT
#include "business/tablet.h"

#include <array>
#include "business/translatable.h"

namespace zw {

const char* weather_word(Weather w) {
  static constexpr std::array<const char*, weather_count> words = {N_("cloudy"), N_("sunny"), N_("hot"), N_("stormy")};
  return words[static_cast<std::size_t>(w)];
}

}  // namespace zw
