// Sends lines to the user's screen reader through speech-dispatcher.
//
// The game hands each line over and goes on at once: a sender thread of its
// own delivers the lines in order over one connection, opened on the first
// line and kept. A server that is merely slow (a busy machine, a voice module
// still loading, a server far away) still gets every line, later. One that
// stops answering costs the game nothing; while it keeps quiet, lines older
// than a few seconds are dropped, oldest first, since a screen reader user
// needs what happens now, and the log says so once. A server that goes away
// is looked for again every few seconds.
//
// The server is never started by the game: a server started on demand on a
// machine without sound loses every line and then hangs instead of ending.
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/real/backends.h"
#include "platform/real/ssip_connection.h"

namespace zw::real {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A line, or the connection and introduction, not answered by then: the
// server is taken for gone and looked for again later.
constexpr auto answer_limit = 10s;
constexpr auto retry_after = 5s;
// A server that has kept the game's lines waiting this long is not
// answering; lines that have waited longer are dropped.
constexpr auto quiet_after = 5s;
constexpr auto stale_after = 5s;
// However the server does, no more lines than this are kept waiting.
constexpr std::size_t most_waiting = 1000;
// When the game closes, the last lines (the farewell) get this long to be
// handed over.
constexpr auto closing_grace = 3s;

struct WaitingLine {
  std::string text;
  Clock::time_point since;
};

class SpeechdReader final : public ScreenReader {
 public:
  explicit SpeechdReader(std::function<void(const std::string&)> log_line)
      : log_line_(std::move(log_line)), give_up_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    sender_ = std::thread([this] { send_lines(); });
  }

  ~SpeechdReader() override {
    {
      std::unique_lock lock(mutex_);
      closing_ = true;
      changed_.notify_all();
      changed_.wait_for(lock, closing_grace, [this] { return sender_done_ || (waiting_.empty() && !handing_over_); });
    }
    // Whatever the sender still waits for, it stops waiting now.
    const std::uint64_t one = 1;
    if (give_up_ >= 0 && ::write(give_up_, &one, sizeof one) < 0) {
      // nothing to do: the sender's own time limits end its wait
    }
    sender_.join();
    if (give_up_ >= 0) ::close(give_up_);
  }

  SpeechdReader(const SpeechdReader&) = delete;
  SpeechdReader& operator=(const SpeechdReader&) = delete;

  void say(const std::string& utf8) override {
    std::string to_log;
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back({utf8, Clock::now()});
      drop_what_nobody_needs();
      to_log.swap(to_log_);
      changed_.notify_all();
    }
    if (!to_log.empty() && log_line_) log_line_(to_log);
  }

 private:
  // Under the lock. While the server keeps quiet, lines that waited too long
  // are dropped; and the queue never grows past its bound.
  void drop_what_nobody_needs() {
    const auto now = Clock::now();
    const bool quiet = !connected_ || (handing_over_ && now - waiting_since_ > quiet_after);
    std::size_t dropped = 0;
    while (!waiting_.empty() && ((quiet && now - waiting_.front().since > stale_after) || waiting_.size() > most_waiting)) {
      waiting_.pop_front();
      ++dropped;
    }
    if (dropped > 0 && !told_of_drops_) {
      told_of_drops_ = true;
      to_log_ = "the screen reader (speech-dispatcher) is not taking lines; those waiting longer than 5 s are dropped "
                "until it answers again";
    }
  }

  // The sender thread: one line at a time, in order, until the game closes.
  void send_lines() {
    std::unique_lock lock(mutex_);
    send_until_closed(lock);
    sender_done_ = true;
    changed_.notify_all();
  }

  void send_until_closed(std::unique_lock<std::mutex>& lock) {
    for (;;) {
      changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      drop_what_nobody_needs();
      if (waiting_.empty()) {
        if (closing_) return;
        continue;
      }
      if (Clock::now() < next_try_) {
        // Between tries the lines wait; closing ends the wait.
        if (closing_) return;
        changed_.wait_until(lock, next_try_, [this] { return closing_; });
        continue;
      }
      WaitingLine line = std::move(waiting_.front());
      waiting_.pop_front();
      handing_over_ = true;
      waiting_since_ = Clock::now();
      lock.unlock();
      const bool delivered = hand_over(line.text);
      lock.lock();
      handing_over_ = false;
      if (delivered) {
        told_of_drops_ = false;
      } else {
        // Not lost yet: it goes again with the next try, if still fresh then.
        waiting_.push_front(std::move(line));
        next_try_ = Clock::now() + retry_after;
        drop_what_nobody_needs();
      }
      changed_.notify_all();
    }
  }

  // On the sender thread, without the lock.
  bool hand_over(const std::string& text) {
    const auto deadline = Clock::now() + answer_limit;
    if (!connection_ && !connect(deadline)) return false;
    if (connection_->speak(text, deadline)) return true;
    // The server went away or restarted: one fresh connection and one more
    // try, in whatever time is left.
    connection_.reset();
    set_connected(false);
    return Clock::now() < deadline && connect(deadline) && connection_->speak(text, deadline);
  }

  bool connect(Clock::time_point deadline) {
    connection_ = SsipConnection::open(deadline, give_up_);
    set_connected(connection_ != nullptr);
    return connection_ != nullptr;
  }

  void set_connected(bool connected) {
    std::lock_guard lock(mutex_);
    connected_ = connected;
  }

  std::function<void(const std::string&)> log_line_;
  int give_up_;  // readable once the game closes
  std::mutex mutex_;
  std::condition_variable changed_;
  // Guarded by mutex_.
  std::deque<WaitingLine> waiting_;
  bool closing_ = false;
  bool sender_done_ = false;
  bool handing_over_ = false;
  bool connected_ = true;  // until a try says otherwise
  Clock::time_point waiting_since_{};
  Clock::time_point next_try_{};
  bool told_of_drops_ = false;
  std::string to_log_;
  // The sender thread's own.
  std::unique_ptr<SsipConnection> connection_;
  std::thread sender_;
};

}  // namespace

std::unique_ptr<ScreenReader> make_speechd_reader(std::function<void(const std::string&)> log_line) {
  return std::make_unique<SpeechdReader>(std::move(log_line));
}

}  // namespace zw::real
