// SPDX-License-Identifier: MIT
// What a screen reader's server that takes the connection and never answers
// costs the game: a line every 100 ms for 12 seconds, as a player with
// self-voicing off browsing a menu would send, against a server that answers
// nothing and one that answers only the connection's set-up; then the game
// closes. Prints the time the lines held the game, how long closing took and
// how often the server was tried. Target: no line holds the game 50 ms, and
// closing takes no longer than the 5 s after which a server counts as quiet.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/real/backends.h"
#include "support/mute_speech_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void measure(const char* what, zw::test::MuteSpeechServer::Answers answers) {
  const auto socket = std::filesystem::temp_directory_path() / ("zw-quiet-" + std::to_string(getpid()) + ".sock");
  zw::test::MuteSpeechServer server(socket, answers);
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket.string()).c_str(), 1);
  auto reader = zw::real::make_speechd_reader();
  double held_ms = 0, longest_ms = 0, first_ms = 0;
  const auto end = Clock::now() + 12s;
  int lines = 0;
  while (Clock::now() < end) {
    const auto start = Clock::now();
    reader->say("Please choose an option.", "Please choose an option.");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (lines++ == 0) first_ms = ms;
    held_ms += ms;
    longest_ms = std::max(longest_ms, ms);
    std::this_thread::sleep_for(100ms);
  }
  const auto closing = Clock::now();
  reader.reset();
  const double closing_ms = std::chrono::duration<double, std::milli>(Clock::now() - closing).count();
  std::printf("  %-28s first line %6.1f ms, longest %6.1f ms, all %d lines %7.1f ms, closing %6.1f ms, %d tries\n",
              what, first_ms, longest_ms, lines, held_ms, closing_ms, server.connections());
}

}  // namespace

int main() {
  std::printf("a quiet speech server, lines every 100 ms for 12 s:\n");
  measure("answers nothing:", zw::test::MuteSpeechServer::Answers::nothing);
  measure("answers the set-up only:", zw::test::MuteSpeechServer::Answers::set_up_only);
  return 0;
}
