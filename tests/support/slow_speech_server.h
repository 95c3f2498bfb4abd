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
  // Keeps every reply back until release_replies(), as a server that has
  // stopped for a while does: what the game does meanwhile cannot have
  // waited for an answer.
  void hold_replies() { held_ = true; }
  void release_replies() { held_ = false; }
  // How many connections the client has closed, held replies or not.
  int hang_ups() const { return hang_ups_; }

 private:
  void serve();
  void serve_one(int client);
  // The reply's delay; false when the server is stopping or the client has
  // hung up meanwhile.
  bool pause(int client);
  bool reply(int client, const std::string& text);

  std::filesystem::path socket_;
  std::chrono::milliseconds per_reply_;
  int listener_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> held_{false};
  std::atomic<int> hang_ups_{0};
  mutable std::mutex said_mutex_;
  std::vector<std::string> said_;
  std::vector<std::string> commands_;
  std::thread thread_;
};

}  // namespace zw::test
