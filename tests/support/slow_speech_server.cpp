// SPDX-License-Identifier: MIT
#include "support/slow_speech_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/unix_listener.h"

namespace zw::test {

using namespace std::chrono_literals;

SlowSpeechServer::SlowSpeechServer(const std::filesystem::path& socket, std::chrono::milliseconds per_reply)
    : socket_(socket), per_reply_(per_reply) {
  listener_ = listen_on_unix_socket(socket_, 0);
  if (listener_ < 0) return;
  thread_ = std::thread([this] { serve(); });
}

SlowSpeechServer::~SlowSpeechServer() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
  std::filesystem::remove(socket_);
}

std::vector<std::string> SlowSpeechServer::said() const {
  std::lock_guard lock(said_mutex_);
  return said_;
}

std::vector<std::string> SlowSpeechServer::commands() const {
  std::lock_guard lock(said_mutex_);
  return commands_;
}

std::vector<std::string> SlowSpeechServer::said(std::size_t count, std::chrono::milliseconds limit) const {
  for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
    if (said().size() >= count) break;
    std::this_thread::sleep_for(10ms);
  }
  return said();
}

// One client at a time, as the game only ever keeps one connection.
void SlowSpeechServer::serve() {
  while (!stopping_) {
    pollfd incoming{listener_, POLLIN, 0};
    if (poll(&incoming, 1, 20) <= 0) continue;
    int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    serve_one(client);
    close(client);
  }
}

bool SlowSpeechServer::pause(int client) {
  while (held_ && !stopping_) {
    pollfd p{client, POLLRDHUP, 0};
    if (poll(&p, 1, 5) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
      ++hang_ups_;
      return false;
    }
  }
  for (auto end = std::chrono::steady_clock::now() + per_reply_; std::chrono::steady_clock::now() < end;) {
    if (stopping_) return false;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(5ms, end - std::chrono::steady_clock::now()));
  }
  return !stopping_;
}

bool SlowSpeechServer::reply(int client, const std::string& text) {
  if (!pause(client)) return false;
  return send(client, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// Commands are lines; after SPEAK, the text follows as lines up to one that
// holds a single point, with a point doubled at the start of a line.
void SlowSpeechServer::serve_one(int client) {
  std::string got;
  bool in_text = false;
  std::string text;
  while (!stopping_) {
    std::size_t end = got.find("\r\n");
    if (end == std::string::npos) {
      pollfd p{client, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      char chunk[512];
      ssize_t n = recv(client, chunk, sizeof chunk, 0);
      if (n <= 0) {
        ++hang_ups_;
        return;
      }
      got.append(chunk, static_cast<std::size_t>(n));
      continue;
    }
    std::string line = got.substr(0, end);
    got.erase(0, end + 2);
    if (in_text) {
      if (line != ".") {
        if (line.starts_with("..")) line.erase(0, 1);
        text += (text.empty() ? "" : "\n") + line;
        continue;
      }
      in_text = false;
      {
        // A text of several lines counts as those lines.
        std::lock_guard lock(said_mutex_);
        for (std::size_t start = 0;;) {
          std::size_t line_end = text.find('\n', start);
          said_.push_back(text.substr(start, line_end == std::string::npos ? std::string::npos : line_end - start));
          if (line_end == std::string::npos) break;
          start = line_end + 1;
        }
      }
      text.clear();
      if (!reply(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n")) return;
      continue;
    }
    {
      std::lock_guard lock(said_mutex_);
      commands_.push_back(line);
    }
    if (line == "SPEAK") {
      in_text = true;
      if (!reply(client, "230 OK RECEIVING DATA\r\n")) return;
    } else if (line == "QUIT") {
      reply(client, "231 HAPPY HACKING\r\n");
      return;
    } else {
      if (!reply(client, "200 OK\r\n")) return;
    }
  }
}

}  // namespace zw::test
