// SPDX-License-Identifier: MIT
#include "support/unix_listener.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace zw::test {

int listen_on_unix_socket(const std::filesystem::path& socket, int flags) {
  std::filesystem::remove(socket);
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  const std::string path = socket.string();
  if (path.size() >= sizeof where.sun_path) return -1;
  std::memcpy(where.sun_path, path.c_str(), path.size() + 1);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
  if (listener < 0) return -1;
  if (bind(listener, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 || listen(listener, 16) != 0) {
    close(listener);
    return -1;
  }
  return listener;
}

}  // namespace zw::test
