// SPDX-License-Identifier: MIT
#include "ear/recording.h"

#include <time.h>

#include <algorithm>

namespace zw::bench {

std::int64_t steady_now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::int64_t Recording::time_of(std::size_t frame) const {
  auto after = std::upper_bound(anchors.begin(), anchors.end(), frame,
                                [](std::size_t f, const auto& anchor) { return f < anchor.first; });
  if (after == anchors.begin()) return anchors.empty() ? 0 : anchors.front().second;
  const auto& [first, ns] = *(after - 1);
  return ns + static_cast<std::int64_t>(static_cast<double>(frame - first) * 1e9 / rate);
}

std::size_t Recording::frame_at(std::int64_t ns) const {
  auto after = std::upper_bound(anchors.begin(), anchors.end(), ns,
                                [](std::int64_t t, const auto& anchor) { return t < anchor.second; });
  if (after == anchors.begin()) return anchors.empty() ? peak.size() : anchors.front().first;
  const auto& [first, at] = *(after - 1);
  const auto frame = first + static_cast<std::size_t>(static_cast<double>(ns - at) * rate / 1e9);
  // A moment between two stretches belongs to the later one.
  return std::min(frame, after == anchors.end() ? peak.size() : after->first);
}

}  // namespace zw::bench
