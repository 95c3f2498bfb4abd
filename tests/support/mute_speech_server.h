// SPDX-License-Identifier: MIT
#pragma once
// A speech server of the test's own on a unix socket that takes connections
// and then keeps quiet: it answers nothing at all, or only the commands that
// set a connection up (SET ...), never a line to speak. speech-dispatcher
// looks like this when it hangs.
#include <atomic>
#include <filesystem>
#include <thread>

namespace zw::test {

class MuteSpeechServer {
 public:
  enum class Answers { nothing, set_up_only };
  MuteSpeechServer(const std::filesystem::path& socket, Answers answers);
  ~MuteSpeechServer();
  MuteSpeechServer(const MuteSpeechServer&) = delete;
  MuteSpeechServer& operator=(const MuteSpeechServer&) = delete;

  bool listening() const { return listener_ >= 0; }
  int connections() const { return connections_; }
  // How many of them the client has closed: while none has, the game is
  // still waiting for the answer it will never get.
  int hang_ups() const { return hang_ups_; }

 private:
  void serve();

  std::filesystem::path socket_;
  Answers answers_;
  int listener_ = -1;
  std::atomic<int> connections_{0};
  std::atomic<int> hang_ups_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace zw::test
