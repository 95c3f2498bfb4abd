// SPDX-License-Identifier: MIT
#include "output/session.h"

#include "platform/current.h"

namespace zw {

namespace {
Session* in_use = nullptr;
}  // namespace

Session::Session(Platform& p) : platform(p), previous_(in_use), previous_platform_(io_if_any()) {
  in_use = this;
  use_platform(&platform);
}

Session::~Session() {
  if (in_use != this) return;  // a later session still in use keeps its place
  in_use = previous_;
  use_platform(previous_platform_);
}

Session& session() {
  if (!in_use) throw PlatformError("no session has been started");
  return *in_use;
}

Session* session_in_use() { return in_use; }

}  // namespace zw
