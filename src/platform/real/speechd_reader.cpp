// SPDX-License-Identifier: MIT
// Sends lines to the user's screen reader through speech-dispatcher.
//
// One connection, opened on the first line and kept. The server is never
// started by the game: a server started on demand on a machine without sound
// loses every line and then hangs instead of ending. Handing a line over is
// bounded as a whole, connecting and introducing the game included: a server
// that does not answer within a few hundred milliseconds is left alone, and
// so is a missing one. Until the next try, a few seconds later, lines are
// simply not spoken (the window and the transcript still have them), which
// costs nothing.
#include <chrono>

#include "platform/real/backends.h"
#include "platform/real/ssip_connection.h"

namespace zw::real {

namespace {

using Clock = std::chrono::steady_clock;
// A server on this machine answers in well under a millisecond.
constexpr auto exchange_limit = std::chrono::milliseconds(300);
constexpr auto retry_after = std::chrono::seconds(5);

class SpeechdReader final : public ScreenReader {
 public:
  void say(const std::string& utf8) override {
    const Deadline deadline = Clock::now() + exchange_limit;
    if (!connection_ && !connect(deadline)) return;
    if (connection_->speak(utf8, deadline)) return;
    // The server went away or restarted: one fresh connection and one more
    // try, in whatever time is left.
    connection_.reset();
    if (Clock::now() < deadline && connect(deadline) && connection_->speak(utf8, deadline)) return;
    give_up_for_now();
  }

 private:
  bool connect(Deadline deadline) {
    if (Clock::now() < next_try_) return false;
    connection_ = SsipConnection::open(deadline);
    if (!connection_) give_up_for_now();
    return connection_ != nullptr;
  }

  void give_up_for_now() {
    connection_.reset();
    next_try_ = Clock::now() + retry_after;
  }

  std::unique_ptr<SsipConnection> connection_;
  Clock::time_point next_try_{};
};

}  // namespace

std::unique_ptr<ScreenReader> make_speechd_reader() { return std::make_unique<SpeechdReader>(); }

}  // namespace zw::real
