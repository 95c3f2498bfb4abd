// SPDX-License-Identifier: MIT
#include "support/private_brltty.h"

#include <brlapi.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>

namespace zw::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// brltty's local BrlAPI sockets all live in this one folder, named after the host.
constexpr const char* brlapi_socket_dir = "/var/lib/BrlAPI";

int connect_unix(const fs::path& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  close(fd);
  return -1;
}

// The text of a `Visual "..."` line from the virtual driver, with its
// escapes (\\, \" and \X followed by hex digits) undone and blanks cut.
std::string visual_text(const std::string& line) {
  std::string text;
  std::size_t i = line.find('"');
  if (i == std::string::npos) return text;
  for (++i; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] != '\\' || i + 1 >= line.size()) {
      text += line[i];
      continue;
    }
    char next = line[++i];
    if (next != 'X' && next != 'x') {
      text += next;
      continue;
    }
    std::size_t digits = 0;
    unsigned long code = std::stoul(line.substr(i + 1, 2), &digits, 16);
    i += digits;
    text += static_cast<char>(code);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

fs::path brlapi_socket_of(const std::string& host) { return fs::path(brlapi_socket_dir) / host.substr(1); }

std::string unused_brlapi_host() {
  std::random_device rd;
  for (;;) {
    std::string host = ":zw" + std::to_string(rd() % 1000000);
    if (!fs::exists(brlapi_socket_of(host))) return host;
  }
}

PrivateBrltty::PrivateBrltty(const fs::path& dir, int cells, std::string host)
    : dir_(dir), host_(host.empty() ? unused_brlapi_host() : std::move(host)) {
  fs::create_directories(dir_);
  const fs::path vr_socket = dir_ / "vr.sock";
  fs::remove(vr_socket);
  const std::string driver_device = "server:" + vr_socket.string();
  const std::string api = "host=" + host_ + ",auth=none";
  const std::string log = (dir_ / "brltty.log").string(), prefs = (dir_ / "brltty.prefs").string();
  const std::string pid_file = (dir_ / "brltty.pid").string(), state = dir_.string();
  // Foreground, no configuration file or screen or speech of its own, every
  // file it writes in the test's folder.
  const char* argv[] = {"brltty", "-n", "-e", "-Z", "-f", "/dev/null", "-F", prefs.c_str(),
                        "-U", state.c_str(), "-W", state.c_str(), "-P", pid_file.c_str(),
                        "-x", "no", "-s", "no", "-M", "1", "-b", "vr", "-d", driver_device.c_str(),
                        "-A", api.c_str(), nullptr};
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes takes its brltty with it
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execvp(argv[0], const_cast<char**>(argv));
    _exit(127);
  }
  if (pid_ < 0) pid_ = 0;
  // The display first: brltty learns its size from it before it serves clients.
  // Each wait allows 30 s: beside the sanitizers and the package test a
  // brltty has taken over 5 s to start.
  for (int i = 0; i < 600 && pid_ && display_ < 0; ++i) {
    if (fs::exists(vr_socket)) display_ = connect_unix(vr_socket);
    if (display_ < 0) std::this_thread::sleep_for(50ms);
  }
  if (display_ < 0) return;
  press("cells " + std::to_string(cells));
  reader_ = std::thread([this] { read_display(); });
  for (int i = 0; i < 600 && !fs::exists(brlapi_socket_of(host_)); ++i) std::this_thread::sleep_for(50ms);
  // After its start message brltty shows its own text, "no screen" (it has
  // no screen to read); from then on the display's history is what clients wrote.
  std::unique_lock lock(mutex_);
  settled_ = changed_.wait_for(lock, 30s, [&] { return !shown_.empty() && shown_.back() == "no screen"; });
  if (settled_) shown_.erase(shown_.begin(), shown_.end() - 1);
}

PrivateBrltty::~PrivateBrltty() {
  if (pid_) {
    kill(pid_, SIGTERM);
    for (int i = 0; i < 60 && waitpid(pid_, nullptr, WNOHANG) != pid_; ++i) std::this_thread::sleep_for(50ms);
    kill_now();
  }
  if (display_ >= 0) shutdown(display_, SHUT_RDWR);
  if (reader_.joinable()) reader_.join();
  if (display_ >= 0) close(display_);
}

bool PrivateBrltty::running() const {
  return pid_ != 0 && display_ >= 0 && settled_ && fs::exists(brlapi_socket_of(host_));
}

void PrivateBrltty::kill_now() {
  if (!pid_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = 0;
  // A killed server leaves its socket behind; a new one with the same name clears it.
}

// brltty takes one command line each time the socket has something to read:
// a line sent before it has read the one before waits, unread, until
// another arrives. So each line waits until brltty has read it (nothing is
// left in the socket), however long a busy machine takes, up to a minute.
void PrivateBrltty::press(const std::string& command) {
  std::string line = command + "\n";
  if (display_ < 0 || write(display_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return;
  for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
    int unread = 0;
    if (ioctl(display_, SIOCOUTQ, &unread) != 0 || unread == 0) return;
    std::this_thread::sleep_for(5ms);
  }
}

void PrivateBrltty::read_display() {
  std::string pending;
  char buffer[4096];
  for (;;) {
    ssize_t n = read(display_, buffer, sizeof buffer);
    if (n <= 0) return;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("Visual ", 0) != 0) continue;
      std::string text = visual_text(line);
      std::lock_guard lock(mutex_);
      if (shown_.empty() || shown_.back() != text) shown_.push_back(text);
      changed_.notify_all();
    }
  }
}

std::vector<std::string> PrivateBrltty::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

std::string PrivateBrltty::showing() const {
  std::lock_guard lock(mutex_);
  return shown_.empty() ? "" : shown_.back();
}

bool PrivateBrltty::wait_until_showing(const std::string& text, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return !shown_.empty() && shown_.back() == text; });
}

RootClient::RootClient(const std::string& host) : handle_(brlapi_getHandleSize()) {
  auto* h = reinterpret_cast<brlapi_handle_t*>(handle_.data());
  brlapi_connectionSettings_t settings{nullptr, host.c_str()};
  open_ = brlapi__openConnection(h, &settings, nullptr) >= 0;
  if (open_ && brlapi__enterTtyModeWithPath(h, nullptr, 0, nullptr) != 0) {
    brlapi__closeConnection(h);
    open_ = false;
  }
}

RootClient::~RootClient() {
  if (open_) brlapi__closeConnection(reinterpret_cast<brlapi_handle_t*>(handle_.data()));
}

void RootClient::write(const std::wstring& text) {
  if (open_) brlapi__writeWText(reinterpret_cast<brlapi_handle_t*>(handle_.data()), BRLAPI_CURSOR_OFF, text.c_str());
}

std::vector<std::uint64_t> RootClient::keys(std::chrono::milliseconds first, std::chrono::milliseconds more) {
  std::vector<std::uint64_t> got;
  brlapi_keyCode_t code;
  auto* h = reinterpret_cast<brlapi_handle_t*>(handle_.data());
  while (open_ && brlapi__readKeyWithTimeout(h, static_cast<int>((got.empty() ? first : more).count()), &code) == 1)
    got.push_back(code & (BRLAPI_KEY_TYPE_MASK | BRLAPI_KEY_CODE_MASK));
  return got;
}

}  // namespace zw::test
