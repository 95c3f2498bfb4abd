// SPDX-License-Identifier: MIT
#include "files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zw {

namespace {
std::string too_large(std::uint64_t size) {
  return "it is " + std::to_string(size) + " bytes long, larger than any file of the game";
}
}  // namespace

ReadFile::ReadFile(const std::string& path, std::uint64_t largest, Links links) : largest_(largest) {
  // O_NONBLOCK: a pipe planted under the name must not hold the game until
  // someone writes to it; O_NOCTTY: nor may a terminal become the game's.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == Links::refused ? O_NOFOLLOW : 0);
  fd_ = ::open(path.c_str(), flags);
  if (fd_ < 0) {
    const int error = errno;
    missing_ = error == ENOENT;
    // A socket or a link that leads nowhere fails the open itself: said as
    // what it is rather than as the system's puzzling error.
    struct stat st {};
    const bool there = (links == Links::refused ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) == 0;
    if (there && S_ISLNK(st.st_mode)) {
      refuse("it is a link, and the game follows none to this file");
    } else if (there && !S_ISREG(st.st_mode)) {
      refuse("it is not a regular file");
    } else {
      refuse(std::string("it cannot be opened: ") + std::strerror(error));
    }
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    refuse(std::string("it cannot be read: ") + std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    refuse("it is not a regular file");
  } else if (static_cast<std::uint64_t>(st.st_size) > largest) {
    refuse(too_large(static_cast<std::uint64_t>(st.st_size)));
  } else if (::fcntl(fd_, F_SETFL, 0) != 0) {
    refuse(std::string("it cannot be read: ") + std::strerror(errno));
  } else {
    size_ = static_cast<std::uint64_t>(st.st_size);
  }
}

ReadFile::~ReadFile() {
  if (fd_ >= 0) ::close(fd_);
}

void ReadFile::refuse(std::string why) {
  why_ = std::move(why);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::optional<std::string> ReadFile::read_all() {
  if (fd_ < 0) return std::nullopt;
  std::string bytes;
  // One byte past the limit shows a file that grew since it was opened.
  bytes.resize(static_cast<std::size_t>(size_ < largest_ ? size_ + 1 : largest_ + 1));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > largest_) {
        refuse("it has grown larger than any file of the game");
        return std::nullopt;
      }
      bytes.resize(std::min<std::uint64_t>(largest_ + 1, std::uint64_t{done} * 2 + 4096));
    }
    const ssize_t n = ::read(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      refuse(std::string("it cannot be read: ") + std::strerror(errno));
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  ::close(fd_);
  fd_ = -1;
  return bytes;
}

int ReadFile::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

}  // namespace zw
