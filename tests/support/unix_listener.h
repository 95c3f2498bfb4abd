// SPDX-License-Identifier: MIT
#pragma once
// A listening Unix socket for the tests' own servers (speech servers that
// answer slowly or never).
#include <filesystem>

namespace zw::test {

// Listens at `socket` (a file left there before is replaced) with the extra
// socket() flags given (SOCK_NONBLOCK, say). Gives the socket, or -1 when the
// path is too long or the socket cannot be made.
int listen_on_unix_socket(const std::filesystem::path& socket, int flags);

}  // namespace zw::test
