// SPDX-License-Identifier: MIT
#pragma once
// A speech server of the test's own on a unix socket that speaks the
// screen reader's protocol correctly but takes its time over every reply,
// as a busy machine or a server still loading its voice does. It keeps every
// text it was given to speak, and every command line, in order.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zw::test {

class SlowSpeechServer {
 public:
  SlowSpeechServer(const std::filesystem::path& socket, std::chrono::milliseconds per_reply);
  ~SlowSpeechServer();
  SlowSpeechServer(const SlowSpeechServer&) = delete;
  SlowSpeechServer& operator=(const SlowSpeechServer&) = delete;

  bool listening() const { return listener_ >= 0; }
  // The texts received so far.
  std::vector<std::string> said() const;
  // The texts received, waiting up to `limit` for at least `count` of them.
  std::vector<std::string> said(std::size_t count, std::chrono::milliseconds limit) const;
  // The command lines received so far ("SET SELF PRIORITY MESSAGE", "SPEAK"),
  // the texts not included.
  std::vector<std::string> commands() const;

 private:
  void serve();
  void serve_one(int client);
  bool pause();  // the reply's delay; false when the server is stopping
  bool reply(int client, const std::string& text);

  std::filesystem::path socket_;
  std::chrono::milliseconds per_reply_;
  int listener_ = -1;
  std::atomic<bool> stopping_{false};
  mutable std::mutex said_mutex_;
  std::vector<std::string> said_;
  std::vector<std::string> commands_;
  std::thread thread_;
};

}  // namespace zw::test
