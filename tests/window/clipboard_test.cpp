// SPDX-License-Identifier: MIT
// The clipboard keeps the copied text after the game has ended: the copy is
// made in a child process that then exits, and the text is pasted afterwards.
// Without xclip, the copy says why it cannot last.
#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/real/backends.h"
#include "support/environment_variable.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string paste() {
  std::string text;
  if (FILE* out = popen("timeout 30 xclip -o -selection clipboard 2>/dev/null", "r")) {
    char buffer[256];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
    pclose(out);
  }
  return text;
}

// Waits up to a minute for the process to end; false when it is still
// running (copy() waits for the text to be pasted, which nobody does).
bool ended_in_time(pid_t pid) {
  for (auto end = Clock::now() + 60s; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
  }
  return false;
}

TEST(ClipboardTest, CopiedTextOutlivesTheGame) {
  // The child must open its own connection to the display, not share ours.
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "needs a process of its own (ctest runs it so)";
  const std::string text = "https://example.net/lemonade?a=1&b='two' \"trois\" é";

  pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    // A process group of its own: the xclip it starts, and the server xclip
    // leaves behind, belong to it, so the test can end them afterwards.
    setpgid(0, 0);
    SDL_Init(SDL_INIT_VIDEO);
    real::make_clipboard([](const std::string& trouble) { std::fprintf(stderr, "%s\n", trouble.c_str()); })
        ->copy(text);
    SDL_Quit();
    _exit(0);
  }
  setpgid(game, game);
  bool game_ended = ended_in_time(game);
  if (!game_ended) kill(game, SIGKILL), waitpid(game, nullptr, 0);

  std::string pasted;
  for (auto end = Clock::now() + 60s; pasted != text && Clock::now() < end; std::this_thread::sleep_for(50ms)) {
    pasted = paste();
  }
  kill(-game, SIGTERM);  // the xclip server still holding the text

  EXPECT_TRUE(game_ended) << "copy() kept the game from ending";
  EXPECT_EQ(pasted, text);
}

TEST(ClipboardTest, WithoutXclipTheCopySaysWhyItWillNotLast) {
  EnvironmentVariable path("PATH", "/nonexistent");
  std::vector<std::string> reports;
  real::make_clipboard([&](const std::string& trouble) { reports.push_back(trouble); })->copy("https://example.net/");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0],
            "The clipboard will not keep \"https://example.net/\" once the game has ended: xclip cannot be started "
            "(No such file or directory); installing xclip keeps it");
}

}  // namespace
}  // namespace zw::test
