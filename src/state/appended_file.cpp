// SPDX-License-Identifier: MIT
#include "state/appended_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zw {

AppendedFile::AppendedFile(const std::string& path) {
  // O_NONBLOCK: a pipe planted under the name must not hold the game until
  // someone reads it; O_NOCTTY: nor may a terminal become the game's.
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
  if (fd_ < 0) {
    if (errno == ELOOP) {
      refuse("it is a link, and the game never writes through one");
    } else {
      fail(errno);
    }
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    fail(errno);
  } else if (!S_ISREG(st.st_mode)) {
    refuse("it is not a regular file");
  } else if (st.st_uid != ::geteuid()) {
    refuse("it belongs to another user");
  } else if (st.st_nlink > 1) {
    refuse("it has other names (hard links), and the game never writes through one");
  } else if (::fcntl(fd_, F_SETFL, O_APPEND) != 0) {
    fail(errno);
  }
}

AppendedFile::~AppendedFile() {
  if (fd_ >= 0) ::close(fd_);
}

void AppendedFile::fail(int error) {
  error_ = error;
  why_ = std::strerror(error);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void AppendedFile::refuse(const std::string& why) {
  error_ = 0;
  why_ = why;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool AppendedFile::append(std::string_view bytes) {
  if (fd_ < 0) return false;
  if (int err = write_all(fd_, bytes)) {
    fail(err);
    return false;
  }
  return true;
}

bool AppendedFile::close() {
  if (fd_ < 0) return false;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    fail(errno);
    return false;
  }
  return true;
}

int write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace zw
