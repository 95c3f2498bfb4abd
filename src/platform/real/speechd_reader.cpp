// Sends lines to the user's screen reader through speech-dispatcher.
//
// One connection, opened on the first line and kept. Lines go at message
// priority, so they queue in order instead of cutting each other off. The
// server is never started by the game: a server started on demand on a
// machine without sound loses every line and then hangs instead of ending, so
// when none is running the lines are simply not spoken (the window and the
// transcript still have them), and the game tries again only every few
// seconds, which costs nothing between tries.
#include <libspeechd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <cstdlib>

#include "platform/real/backends.h"

namespace zw::real {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto retry_after = std::chrono::seconds(5);

class SpeechdReader final : public ScreenReader {
 public:
  SpeechdReader() { signal(SIGPIPE, SIG_IGN); }  // a server that dies must not end the game
  ~SpeechdReader() override { disconnect(); }

  void say(const std::string& utf8) override {
    if (!connection_ && !connect()) return;
    if (spd_say(connection_, SPD_MESSAGE, utf8.c_str()) >= 0) return;
    // The server went away or restarted: one fresh connection, one more try.
    disconnect();
    if (!connect()) return;
    if (spd_say(connection_, SPD_MESSAGE, utf8.c_str()) < 0) {
      disconnect();
      next_try_ = Clock::now() + retry_after;
    }
  }

 private:
  bool connect() {
    if (Clock::now() < next_try_) return false;
    char* error = nullptr;
    // No address: libspeechd takes it from SPEECHD_ADDRESS or its default.
    connection_ = spd_open2("zestwick", "main", nullptr, SPD_MODE_SINGLE, nullptr, /*autospawn=*/0, &error);
    std::free(error);
    if (!connection_) {
      next_try_ = Clock::now() + retry_after;
      return false;
    }
    // A server that stops answering must not freeze the game: a reply that
    // does not come within two seconds counts as a broken connection.
    timeval limit{.tv_sec = 2, .tv_usec = 0};
    setsockopt(connection_->socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(connection_->socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return true;
  }

  void disconnect() {
    if (connection_) spd_close(connection_);
    connection_ = nullptr;
  }

  SPDConnection* connection_ = nullptr;
  Clock::time_point next_try_{};
};

}  // namespace

std::unique_ptr<ScreenReader> make_speechd_reader() { return std::make_unique<SpeechdReader>(); }

}  // namespace zw::real
