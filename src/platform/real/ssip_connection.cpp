// SPDX-License-Identifier: MIT
#include "platform/real/ssip_connection.h"

#include <fcntl.h>
#include <libspeechd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zw::real {

namespace {

// Waits until the socket can be read (POLLIN) or written (POLLOUT); false
// once the deadline has passed or `give_up` can be read.
bool wait_for(int socket, short what, Deadline deadline, int give_up) {
  for (;;) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd p[2] = {{socket, what, 0}, {give_up, POLLIN, 0}};
    int ready = poll(p, give_up >= 0 ? 2 : 1, static_cast<int>(left));
    if (ready > 0) return p[1].revents == 0;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// A non-blocking connect that has to finish by the deadline.
int connect_by(int family, const sockaddr* where, socklen_t length, Deadline deadline, int give_up) {
  int s = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  if (connect(s, where, length) == 0) return s;
  if (errno == EINPROGRESS && wait_for(s, POLLOUT, deadline, give_up)) {
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) return s;
  }
  close(s);
  return -1;
}

int connect_unix(const std::string& path, Deadline deadline, int give_up) {
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof where.sun_path) return -1;
  std::memcpy(where.sun_path, path.c_str(), path.size() + 1);
  return connect_by(AF_UNIX, reinterpret_cast<const sockaddr*>(&where), sizeof where, deadline, give_up);
}

int connect_inet(const std::string& host, int port, Deadline deadline, int give_up) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int s = -1;
  for (addrinfo* a = found; a && s < 0; a = a->ai_next) s = connect_by(a->ai_family, a->ai_addr, a->ai_addrlen, deadline, give_up);
  freeaddrinfo(found);
  return s;
}

// The socket libspeechd itself would reach: SPEECHD_ADDRESS, else the
// user's default speech-dispatcher socket.
int connect_to_server(Deadline deadline, int give_up) {
  char* error = nullptr;
  SPDConnectionAddress* address = spd_get_default_address(&error);
  std::free(error);
  if (!address) return -1;
  int s = -1;
  if (address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name) {
    s = connect_unix(address->unix_socket_name, deadline, give_up);
  } else if (address->method == SPD_METHOD_INET_SOCKET && address->inet_socket_host) {
    s = connect_inet(address->inet_socket_host, address->inet_socket_port, deadline, give_up);
  }
  SPDConnectionAddress__free(address);
  return s;
}

std::string user_name() {
  const char* name = std::getenv("USER");
  return name && *name ? name : "user";
}

// The text as SSIP data: lines end in CR LF, and a line that begins with a
// point gets a second one, so that no line of the text can end the data.
std::string as_data(const std::string& utf8) {
  std::string data;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = utf8.find('\n', start);
    std::string line = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '.') data += '.';
    data += line + "\r\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return data + ".\r\n";
}

}  // namespace

std::unique_ptr<SsipConnection> SsipConnection::open(Deadline deadline, int give_up, std::function<void()> answered,
                                                     const std::function<void()>& reached) {
  int s = connect_to_server(deadline, give_up);
  if (s < 0) return nullptr;
  if (reached) reached();
  std::unique_ptr<SsipConnection> connection(new SsipConnection(s, give_up, std::move(answered)));
  if (!connection->command("SET SELF CLIENT_NAME " + user_name() + ":zestwick:main", deadline)) return nullptr;
  // Message priority: lines queue in order instead of cutting each other off.
  if (!connection->command("SET SELF PRIORITY MESSAGE", deadline)) return nullptr;
  return connection;
}

SsipConnection::~SsipConnection() { close(socket_); }

bool SsipConnection::speak(const std::string& utf8, Deadline deadline) {
  if (!command("SPEAK", deadline)) return false;
  if (!send_all(as_data(utf8), deadline)) return false;
  int code = reply_code(deadline);
  return code >= 200 && code < 300;
}

bool SsipConnection::set_language(const std::string& language, Deadline deadline) {
  return command("SET SELF LANGUAGE " + language, deadline);
}

bool SsipConnection::command(const std::string& line, Deadline deadline) {
  if (!send_all(line + "\r\n", deadline)) return false;
  int code = reply_code(deadline);
  return code >= 200 && code < 300;
}

bool SsipConnection::send_all(const std::string& bytes, Deadline deadline) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // No SIGPIPE from a server that has gone: the send just fails.
    ssize_t n = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!wait_for(socket_, POLLOUT, deadline, give_up_)) return false;
    } else {
      return false;
    }
  }
  return true;
}

int SsipConnection::reply_code(Deadline deadline) {
  for (;;) {
    // A reply is lines of "NNN-text" ending with one line "NNN text".
    for (std::size_t end; (end = received_.find('\n')) != std::string::npos;) {
      std::string line = received_.substr(0, end);
      received_.erase(0, end + 1);
      if (line.size() < 4 || line[3] == '-') continue;
      if (answered_) answered_();
      return std::atoi(line.substr(0, 3).c_str());
    }
    char chunk[512];
    ssize_t n = recv(socket_, chunk, sizeof chunk, 0);
    if (n > 0) {
      received_.append(chunk, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!wait_for(socket_, POLLIN, deadline, give_up_)) return 0;
    } else {
      return 0;  // the server closed the connection
    }
  }
}

}  // namespace zw::real
