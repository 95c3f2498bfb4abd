// SPDX-License-Identifier: MIT
#include "support/planted_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "support/unix_listener.h"

namespace zw::test {

namespace fs = std::filesystem;

namespace {

// Provides obstacles to plant in place of a game file, each with the refusal expected for it, and
// a guard that ends a hanging test by SIGALRM. The guard's text, handler and alarm belong to the
// whole process, which is why guards cannot overlap. Making a socket briefly changes the current
// folder, also process-wide, so other threads must not use relative paths meanwhile.
void make_socket(const fs::path& where) {
  // Bound by its short name from its own folder: a socket's whole name must
  // fit in 108 bytes.
  const fs::path before = fs::current_path();
  fs::current_path(where.parent_path());
  const int socket = listen_on_unix_socket(where.filename(), 0);
  fs::current_path(before);
  if (socket < 0) throw std::runtime_error("cannot make a socket at " + where.string());
  ::close(socket);  // the socket's file stays, with nobody listening
}

// A signal handler gets no text of its own, so the guard leaves it here, cut to 511 bytes if
// longer.
char guarded[512];

// Uses only calls allowed in a signal handler; _exit skips destructors and ends with status 1.
extern "C" void on_hang(int) {
  const char before[] = "\nstill running after its deadline, taken as hanging: ";
  [[maybe_unused]] ssize_t n = ::write(2, before, sizeof before - 1);
  n = ::write(2, guarded, std::strlen(guarded));
  n = ::write(2, "\n", 1);
  ::_exit(1);
}

}  // namespace

const std::vector<Planted>& planted_files() {
  static const std::vector<Planted> kinds = {
      {"a pipe nobody writes to",
       [](const fs::path& where) {
         if (::mkfifo(where.c_str(), 0644) != 0) throw std::runtime_error("cannot make a pipe at " + where.string());
       },
       "it is not a regular file"},
      {"a folder", [](const fs::path& where) { fs::create_directory(where); }, "it is not a regular file"},
      {"a link to /dev/zero", [](const fs::path& where) { fs::create_symlink("/dev/zero", where); },
       "it is not a regular file"},
      {"a sparse file of 2 GB",
       [](const fs::path& where) {
         // resize_file needs an existing file, so an empty one is made first.
         std::ofstream{where};
         // 2 times 2^30 is 2147483648, the size the reason below quotes.
         fs::resize_file(where, std::uintmax_t{2} << 30);
       },
       "it is 2147483648 bytes long, larger than any file of the game"},
      {"a link to itself", [](const fs::path& where) { fs::create_symlink(where.filename(), where); },
       "it cannot be opened: Too many levels of symbolic links"},
      {"a socket", make_socket, "it is not a regular file"},
  };
  return kinds;
}

HangGuard::HangGuard(const std::string& what, unsigned seconds) {
  // Filled in before the alarm is set, so the handler finds the text complete.
  std::snprintf(guarded, sizeof guarded, "%s", what.c_str());
  std::signal(SIGALRM, on_hang);
  ::alarm(seconds);
}

HangGuard::~HangGuard() {
  ::alarm(0);
  std::signal(SIGALRM, SIG_DFL);
}

}  // namespace zw::test
