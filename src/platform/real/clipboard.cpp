// SPDX-License-Identifier: MIT
// Copies a text to the desktop's clipboard. SDL's clipboard holds it only while
// the game runs, and the game copies the maker's address just before it ends,
// so the text also goes to xclip, which stays behind and serves it on X11.
// xclip is only recommended by the package: without it the text is simply not
// kept, and the error log says why.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/real/backends.h"

extern char** environ;

namespace zw::real {

namespace {

// Hands the text to `xclip -selection clipboard -i` through a pipe (never as
// an argument, never through a shell). xclip reads to the end of its input,
// forks a server that keeps the selection and exits, so the game neither
// waits for it nor leaves a zombie: a detached thread reaps it. Gives what
// kept xclip from starting, or an empty text.
std::string copy_with_xclip(const std::string& text) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::string("no pipe to xclip (") + std::strerror(errno) + ")";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  // The server xclip leaves behind must not hold the game's output open (a
  // caller reading it to its end would wait as long as the clipboard lives),
  // nor any other file or socket of the game.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  char* argv[] = {const_cast<char*>("xclip"), const_cast<char*>("-selection"), const_cast<char*>("clipboard"),
                  const_cast<char*>("-i"), nullptr};
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, "xclip", &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(fds[0]);

  if (spawned == 0) {
    // An xclip that quit early (no display) closes the pipe: the write then
    // fails with EPIPE, SIGPIPE being ignored, and the text is simply not kept.
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      ssize_t n = write(fds[1], p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  close(fds[1]);
  if (spawned != 0) return std::string("xclip cannot be started (") + std::strerror(spawned) + ")";
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return "";
}

class DesktopClipboard final : public Clipboard {
 public:
  explicit DesktopClipboard(std::function<void(const std::string&)> report) : report_(std::move(report)) {
    signal(SIGPIPE, SIG_IGN);  // a dead xclip must not end the game
  }

  void copy(const std::string& utf8) override {
    SDL_SetClipboardText(utf8.c_str());  // fails quietly when SDL has no window system
    std::string trouble = copy_with_xclip(utf8);
    if (!trouble.empty())
      report_("The clipboard will not keep \"" + utf8 + "\" once the game has ended: " + trouble +
              "; installing xclip keeps it");
  }

 private:
  std::function<void(const std::string&)> report_;
};

}  // namespace

std::unique_ptr<Clipboard> make_clipboard(std::function<void(const std::string&)> report) {
  return std::make_unique<DesktopClipboard>(std::move(report));
}

}  // namespace zw::real
