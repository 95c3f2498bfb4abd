// SPDX-License-Identifier: MIT
#include "support/mute_speech_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "support/unix_listener.h"

namespace zw::test {

// Runs one thread that polls the listener and its clients together. The counters and the stop flag
// are atomic because the test's thread uses them while serve() runs. If listening fails no thread
// starts, and the destructor copes with that.
MuteSpeechServer::MuteSpeechServer(const std::filesystem::path& socket, Answers answers)
    : socket_(socket), answers_(answers) {
  listener_ = listen_on_unix_socket(socket_, SOCK_NONBLOCK);
  if (listener_ < 0) return;
  thread_ = std::thread([this] { serve(); });
}

MuteSpeechServer::~MuteSpeechServer() {
  // The thread must be gone before the listener it polls is closed.
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
  std::filesystem::remove(socket_);
}

void MuteSpeechServer::serve() {
  std::map<int, std::string> clients;  // socket -> what it sent, not yet taken as a line
  while (!stopping_) {
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    for (const auto& [s, _] : clients) watched.push_back({s, POLLIN, 0});
    // The 20 ms limit lets the loop notice stopping_ even when no client stirs.
    if (poll(watched.data(), watched.size(), 20) <= 0) continue;
    if (watched[0].revents & POLLIN) {
      int s = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (s >= 0) {
        clients[s];
        ++connections_;
      }
    }
    // Slot 0 is the listener; a client accepted just now is first watched next round.
    for (std::size_t i = 1; i < watched.size(); ++i) {
      if (!watched[i].revents) continue;
      int s = watched[i].fd;
      char chunk[512];
      ssize_t n = recv(s, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n <= 0) {
        close(s);
        clients.erase(s);
        ++hang_ups_;
        continue;
      }
      if (answers_ == Answers::nothing) continue;  // read, so the client never blocks writing
      std::string& got = clients[s];
      got.append(chunk, static_cast<std::size_t>(n));
      // A read may end inside a line: "SET a\nSE" yields one line and keeps "SE" for the next
      // read.
      for (std::size_t end; (end = got.find('\n')) != std::string::npos;) {
        std::string line = got.substr(0, end);
        got.erase(0, end + 1);
        if (line.rfind("SET ", 0) == 0) send(s, "200 OK SET\r\n", 12, MSG_NOSIGNAL);
      }
    }
  }
  for (const auto& [s, _] : clients) close(s);
}

}  // namespace zw::test
