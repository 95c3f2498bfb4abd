// SPDX-License-Identifier: MIT
#pragma once
// The files the game appends to (the transcript, the error log) are opened
// here and nowhere else: never through a link, and only when what is there is
// a regular file of the player's own. A link, a folder or a device planted
// under the file's name is refused instead of written through.
#include <string>
#include <string_view>

namespace zw {

class AppendedFile {
 public:
  // Opens the file to append to, creating it when it is missing.
  explicit AppendedFile(const std::string& path);
  ~AppendedFile();
  AppendedFile(const AppendedFile&) = delete;
  AppendedFile& operator=(const AppendedFile&) = delete;

  // Writes the bytes whole at the end of the file; false when it is not open
  // or the write failed.
  bool append(std::string_view bytes);
  // Closes the file; false when it was not open or closing reported a failed write.
  bool close();

  // Why the file was refused or a step failed, in words for the log.
  const std::string& why() const { return why_; }
  // The system's error of the failed step; 0 when the file itself was refused.
  int error() const { return error_; }

 private:
  void fail(int error);
  void refuse(const std::string& why);

  int fd_ = -1;
  int error_ = 0;
  std::string why_;
};

// Writes the bytes whole to the descriptor: 0, or the errno of the failed write.
int write_all(int fd, std::string_view bytes);

}  // namespace zw
