// SPDX-License-Identifier: MIT
#pragma once
// One connection to speech-dispatcher, speaking its text protocol (SSIP) on
// the socket directly. Every exchange, the introduction included, ends by a
// deadline: libspeechd waits for its replies without one, so a server that
// accepts the connection and never answers would hold the game for good.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zw::real {

using Deadline = std::chrono::steady_clock::time_point;

class SsipConnection {
 public:
  // Connects to the address libspeechd would use (SPEECHD_ADDRESS, else its
  // default socket), introduces the game and asks for message priority.
  // Null when no server is there or it has not answered by the deadline.
  // Never starts a server. Once `give_up` (a file descriptor, or -1 for none)
  // can be read, every wait of this connection ends at once as a failure:
  // that is how a game that closes stops waiting for a server. `answered`,
  // when given, is called at every reply: a slow server is still there.
  // `reached`, when given, is called as soon as a server takes the
  // connection, before it has answered anything.
  static std::unique_ptr<SsipConnection> open(Deadline deadline, int give_up = -1,
                                              std::function<void()> answered = {},
                                              const std::function<void()>& reached = {});
  ~SsipConnection();
  SsipConnection(const SsipConnection&) = delete;
  SsipConnection& operator=(const SsipConnection&) = delete;

  // Hands one text over to be spoken. False when the server refused it, went
  // away, or did not answer by the deadline; the connection is then useless.
  bool speak(const std::string& utf8, Deadline deadline);
  // Says which language the texts from now on are in ("es"), so that the
  // server speaks them with a voice of it. False as speak() is.
  bool set_language(const std::string& language, Deadline deadline);

 private:
  SsipConnection(int socket, int give_up, std::function<void()> answered)
      : socket_(socket), give_up_(give_up), answered_(std::move(answered)) {}
  bool send_all(const std::string& bytes, Deadline deadline);
  // The code of the server's next reply (its last line when it has several),
  // or 0 when none came whole by the deadline.
  int reply_code(Deadline deadline);
  // Sends one command line; whether the reply is a success (2xx).
  bool command(const std::string& line, Deadline deadline);

  int socket_;
  int give_up_;
  std::function<void()> answered_;
  std::string received_;  // read from the socket, not yet taken as a reply
};

}  // namespace zw::real
