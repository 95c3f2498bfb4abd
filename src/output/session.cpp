// SPDX-License-Identifier: MIT
#include "output/session.h"

namespace zw {

Session::Session(Platform& p, GameFolders f, ErrorLog& log) : platform_(p), folders_(std::move(f)), error_log_(log) {}

}  // namespace zw
