// SPDX-License-Identifier: MIT
#include "output/session.h"

namespace zw {

Session::Session(Platform& p, GameFolders f, ErrorLog& log) : platform(p), folders(std::move(f)), error_log(log) {}

}  // namespace zw
