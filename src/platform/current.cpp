// SPDX-License-Identifier: MIT
#include "platform/current.h"

namespace zw {
namespace {
Platform* installed = nullptr;
}

Platform& io() {
  if (!installed) throw PlatformError("no platform installed");
  return *installed;
}

void use_platform(Platform* p) { installed = p; }

Platform* io_if_any() { return installed; }

}  // namespace zw
