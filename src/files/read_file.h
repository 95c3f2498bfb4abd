// SPDX-License-Identifier: MIT
#pragma once
// Every file the game reads is opened here, so that nothing put in its place
// can hold the game or flood it: a pipe, a socket, a device or a folder is
// refused at once (the open never waits for a writer), so is a file far
// larger than any of the game's, and a link where the game follows none. The
// reason is one line for the log; whoever reads the file decides whether the
// game goes on without it.
#include <cstdint>
#include <optional>
#include <string>

namespace zw {

// Whether a link in the file's place is followed. The game's own data may be
// installed as links (the system's font often is); the player's save and
// settings never are, since the game never writes through one.
enum class Links { followed, refused };

class ReadFile {
 public:
  // Opens a regular file of at most `largest` bytes for reading.
  ReadFile(const std::string& path, std::uint64_t largest, Links links);
  ~ReadFile();
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;

  bool is_open() const { return fd_ >= 0; }
  // Nothing at all is there by that name: the one refusal that is no fault of the file.
  bool missing() const { return missing_; }
  // Why the file is not open (or could not be read), in words for the log.
  const std::string& why() const { return why_; }
  std::uint64_t size() const { return size_; }
  // The open descriptor, -1 when not open; still this object's to close.
  int fd() const { return fd_; }

  // The whole content. None, with why() saying why, when reading fails or
  // the file has grown past the limit meanwhile; the file is closed after.
  std::optional<std::string> read_all();
  // Hands the open descriptor over to whoever closes it now (a library that
  // took the file).
  int release();

 private:
  void refuse(std::string why);

  int fd_ = -1;
  bool missing_ = false;
  std::uint64_t size_ = 0;
  std::uint64_t largest_;
  std::string why_;
};

}  // namespace zw
