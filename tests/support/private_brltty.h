// SPDX-License-Identifier: MIT
#pragma once
// A real brltty of the test's own: its braille driver is brltty's virtual
// driver ("vr"), which hands the display's contents to a program over a
// socket, and the test is that program. Its BrlAPI server listens under a
// name of its own (BRLAPI_HOST=":name"), with no authorisation, so it never
// meets the machine's own brltty, if there is one.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zw::test {

class PrivateBrltty {
 public:
  // Starts brltty with a display of `cells` cells and connects to it as that
  // display. `host` is the BrlAPI host to serve, ":name"; empty picks a fresh one.
  PrivateBrltty(const std::filesystem::path& dir, int cells, std::string host = "");
  ~PrivateBrltty();
  PrivateBrltty(const PrivateBrltty&) = delete;
  PrivateBrltty& operator=(const PrivateBrltty&) = delete;

  // Whether brltty runs, its BrlAPI server listens, the display is connected
  // and brltty's start message has given way to its own text, "no screen".
  bool running() const;
  // What a client puts in BRLAPI_HOST to reach this server.
  const std::string& host() const { return host_; }

  // Every text the display has shown, trailing blanks cut, each change once.
  std::vector<std::string> shown() const;
  // What the display shows now ("" before its first text).
  std::string showing() const;
  // Waits up to `timeout` until the display shows `text`.
  bool wait_until_showing(const std::string& text, std::chrono::milliseconds timeout) const;
  // Presses a braille command on the display ("FWINRT", "LNDN": brltty's names).
  void press(const std::string& command);

  // Ends brltty at once (SIGKILL), as a crash would.
  void kill_now();

 private:
  void read_display();

  std::filesystem::path dir_;
  std::string host_;
  pid_t pid_ = 0;
  int display_ = -1;
  bool settled_ = false;
  std::thread reader_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::string> shown_;
};

// A second BrlAPI client in the place of a screen reader: it holds every
// terminal, shows its text where no client under it does and takes every key
// nobody under it takes, as brltty itself would.
class RootClient {
 public:
  explicit RootClient(const std::string& host);
  ~RootClient();
  RootClient(const RootClient&) = delete;
  RootClient& operator=(const RootClient&) = delete;

  bool open() const { return open_; }
  void write(const std::wstring& text);
  // The commands it received (flags dropped), waiting up to `first` for the
  // first and then up to `more` for each further one.
  std::vector<std::uint64_t> keys(std::chrono::milliseconds first, std::chrono::milliseconds more);

 private:
  std::vector<unsigned char> handle_;
  bool open_ = false;
};

// The BrlAPI socket a local host name ":name" stands for.
std::filesystem::path brlapi_socket_of(const std::string& host);
// A local host name no server uses.
std::string unused_brlapi_host();

}  // namespace zw::test
