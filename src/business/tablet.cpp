// SPDX-License-Identifier: MIT
#include "business/tablet.h"

#include <array>

namespace zw {

const char* weather_word(Weather w) {
  static constexpr std::array<const char*, weather_count> words = {"cloudy", "sunny", "hot", "stormy"};
  return words[static_cast<std::size_t>(w)];
}

}  // namespace zw
