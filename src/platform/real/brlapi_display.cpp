// SPDX-License-Identifier: MIT
// Shows every screen-reader line on the player's braille display through
// BrlAPI.
//
// Opening a connection waits for the server's greeting and for its answers to
// taking the display, and libbrlapi waits for those without any time limit:
// a server that accepts and then hangs would freeze the game. So each try runs
// on a short-lived thread of its own and the game only ever looks at whether
// it has finished; what the game thread itself does on the connection (write
// a line, read a key already there, close) never waits for the server.
//
// No server at all is the usual case and costs nothing: no line in the log,
// a new try at most every 5 s. A server that refuses, hangs or goes away gets
// one line in the error log, and then the same quiet tries.
#include "platform/real/brlapi_display.h"

#include <brlapi.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace zw::real {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto retry_after = std::chrono::seconds(5);
// A try that has not finished by then counts as a server that does not answer.
constexpr auto answer_limit = std::chrono::seconds(2);

// Bytes that do not form a character become U+FFFD.
std::wstring decode_utf8(const std::string& text) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    wchar_t c = len == 1 ? lead : len == 2 ? lead & 0x1F : len == 3 ? lead & 0x0F : lead & 0x07;
    bool ok = len != 0 && i + len <= text.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(ok ? c : L'\uFFFD');
    i += ok ? len : 1;
  }
  return out;
}

// libbrlapi's error of the calling thread, in words.
std::string last_error() {
  char text[256] = "";
  brlapi_strerror_r(&brlapi_error, text, sizeof text);
  return text;
}

// An error from the server arrives as an "exception", and libbrlapi's own
// handler ends the program. Ours lets the call fail, so it counts as a
// broken connection.
void BRLAPI_STDCALL ignore_exception(brlapi_handle_t*, int, brlapi_packetType_t, const void*, size_t) {}

// One open BrlAPI connection. Closing it gives the display back: the server
// drops whatever the connection held. (Leaving the display first would wait
// for the server's answer without any limit.)
class Connection {
 public:
  Connection() : storage_(brlapi_getHandleSize()) {}
  ~Connection() {
    if (open_) brlapi__closeConnection(handle());
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  brlapi_handle_t* handle() { return reinterpret_cast<brlapi_handle_t*>(storage_.data()); }
  void mark_open() { open_ = true; }

 private:
  std::vector<unsigned char> storage_;
  bool open_ = false;
};

// One try at connecting, shared by the thread that makes it and the game,
// which looks at `done` without waiting.
struct Attempt {
  std::atomic<bool> done{false};
  // Set when the display is ours.
  std::unique_ptr<Connection> connection;
  unsigned cells = 0;
  std::string host;
  // Set when no server listens there: not worth a line in the log.
  bool no_server = false;
  std::string failure;
};

bool means_no_server(const brlapi_error_t& e) {
  if (e.brlerrno == BRLAPI_ERROR_CONNREFUSED) return true;
  return e.brlerrno == BRLAPI_ERROR_LIBCERR && (e.libcerrno == ENOENT || e.libcerrno == ECONNREFUSED);
}

// Runs on its own thread: connects, takes the display for the game's window
// and asks for the two panning keys only, so every other braille key stays
// with brltty.
void connect(const std::shared_ptr<Attempt>& a, unsigned long window) {
  auto c = std::make_unique<Connection>();
  brlapi_handle_t* h = c->handle();
  brlapi_connectionSettings_t used{};
  int fd = brlapi__openConnection(h, nullptr, &used);
  a->host = used.host ? used.host : "";
  if (fd < 0) {
    a->no_server = means_no_server(brlapi_error);
    a->failure = "cannot connect to the braille display's server at " + a->host + ": " + last_error();
    a->done = true;
    return;
  }
  c->mark_open();
  brlapi__setExceptionHandler(h, ignore_exception);
  // Writing to a server that stopped reading must not hold the game up: a
  // line the socket cannot take within 50 ms counts as a lost connection.
  // (Writing a line waits for no answer; only a full socket could block.)
  timeval limit{.tv_sec = 0, .tv_usec = 50'000};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);

  // The window's id under the X server's own terminal (libbrlapi puts that
  // in front); without a window, the terminal the game runs in.
  int path[] = {static_cast<int>(window)};
  bool held = window != 0 ? brlapi__enterTtyModeWithPath(h, path, 1, nullptr) == 0
                          : brlapi__enterTtyMode(h, BRLAPI_TTY_DEFAULT, nullptr) >= 0;
  const brlapi_keyCode_t panning[] = {BRLAPI_KEY_TYPE_CMD | BRLAPI_KEY_CMD_FWINLT,
                                      BRLAPI_KEY_TYPE_CMD | BRLAPI_KEY_CMD_FWINRT};
  bool keys = held && brlapi__ignoreAllKeys(h) == 0 && brlapi__acceptKeys(h, brlapi_rangeType_key, panning, 2) == 0;
  unsigned x = 0, y = 0;
  if (!keys || brlapi__getDisplaySize(h, &x, &y) < 0) {
    a->failure = "the braille display's server at " + a->host + " did not give the game its display: " + last_error();
    a->done = true;
    return;
  }
  a->cells = x * y;
  a->connection = std::move(c);
  a->done = true;
}

class BrlapiDisplay final : public BrailleDisplay {
 public:
  explicit BrlapiDisplay(BrailleHooks hooks) : hooks_(std::move(hooks)) {
    signal(SIGPIPE, SIG_IGN);  // a server that dies must not end the game
  }

  void show(const std::string& utf8) override {
    shown_any_ = true;
    text_ = decode_utf8(utf8);
    start_ = 0;
    draw();
    poll();
  }

  void hand_back() override {
    // Closing the connection is what gives the display back; a try still
    // under way closes its own connection when it ends, unused.
    connection_.reset();
    attempt_.reset();
    shown_any_ = false;
    reported_ = false;
    next_try_ = {};
  }

  // Until the game has a line for the display (never, while it speaks with
  // its own voice) it leaves the server alone.
  void poll() override {
    settle_attempt();
    if (connection_) {
      read_keys();
    } else if (shown_any_ && !attempt_ && Clock::now() >= next_try_) {
      start_attempt();
    }
  }

 private:
  void start_attempt() {
    attempt_ = std::make_shared<Attempt>();
    attempt_started_ = Clock::now();
    next_try_ = attempt_started_ + retry_after;
    unsigned long window = hooks_.window_id ? hooks_.window_id() : 0;
    // The thread keeps the attempt alive; a server that never answers keeps
    // the thread waiting, and the game never waits for it.
    std::thread([a = attempt_, window] { connect(a, window); }).detach();
  }

  void settle_attempt() {
    if (!attempt_) return;
    if (!attempt_->done) {
      if (Clock::now() - attempt_started_ > answer_limit) {
        report("the braille display's server did not answer within 2 s; the game goes on without braille");
      }
      return;
    }
    auto a = std::move(attempt_);
    if (a->connection) {
      connection_ = std::move(a->connection);
      cells_ = a->cells;
      host_ = a->host;
      reported_ = false;
      draw();
    } else if (!a->no_server) {
      report(a->failure);
    }
  }

  // libbrlapi's look for a key costs about 2 ms even when there is none, so
  // it is asked only when the server has sent something (a key, or the end
  // of the connection); most of the time that is one system call.
  void read_keys() {
    brlapi_keyCode_t code = 0;
    for (;;) {
      pollfd incoming{.fd = brlapi__getFileDescriptor(connection_->handle()), .events = POLLIN, .revents = 0};
      if (::poll(&incoming, 1, 0) <= 0) return;
      int got = brlapi__readKey(connection_->handle(), 0, &code);
      if (got == 0) return;
      if (got < 0) {
        if (brlapi_errno == BRLAPI_ERROR_LIBCERR && brlapi_libcerrno == EINTR) return;
        lose();
        return;
      }
      const brlapi_keyCode_t command = code & (BRLAPI_KEY_TYPE_MASK | BRLAPI_KEY_CODE_MASK);
      if (command == (BRLAPI_KEY_TYPE_CMD | BRLAPI_KEY_CMD_FWINLT)) pan(-1);
      if (command == (BRLAPI_KEY_TYPE_CMD | BRLAPI_KEY_CMD_FWINRT)) pan(+1);
    }
  }

  // Moves to the previous or next display-wide part of the line; past
  // either end there is nothing more to show.
  void pan(int direction) {
    if (cells_ == 0) return;
    if (direction < 0 && start_ >= cells_) start_ -= cells_;
    else if (direction > 0 && start_ + cells_ < text_.size()) start_ += cells_;
    else return;
    draw();
  }

  void draw() {
    if (!connection_) return;
    std::wstring part = cells_ ? text_.substr(start_, cells_) : text_;
    if (brlapi__writeWText(connection_->handle(), BRLAPI_CURSOR_OFF, part.c_str()) < 0) lose();
  }

  void lose() {
    report("lost the braille display's server at " + host_ + ": " + last_error() + "; trying again every 5 s");
    connection_.reset();
    next_try_ = Clock::now() + retry_after;
  }

  // One line for each spell without a working connection.
  void report(const std::string& line) {
    if (reported_) return;
    reported_ = true;
    if (hooks_.log_line) hooks_.log_line(line);
  }

  BrailleHooks hooks_;
  std::unique_ptr<Connection> connection_;
  unsigned cells_ = 0;
  std::string host_;
  std::shared_ptr<Attempt> attempt_;
  Clock::time_point attempt_started_{};
  Clock::time_point next_try_{};
  bool reported_ = false;
  bool shown_any_ = false;
  std::wstring text_;
  std::size_t start_ = 0;
};

}  // namespace

std::unique_ptr<BrailleDisplay> make_brlapi_display(BrailleHooks hooks) {
  return std::make_unique<BrlapiDisplay>(std::move(hooks));
}

}  // namespace zw::real
