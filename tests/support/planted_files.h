// SPDX-License-Identifier: MIT
#pragma once
// What may lie where the game reads one of its files, left there by mistake
// or by someone else. Each must be refused at once, or read sanely: never
// waited on, never read without end.
#include <filesystem>
#include <string>
#include <vector>

namespace zw::test {

struct Planted {
  const char* what;
  void (*plant)(const std::filesystem::path& where);  // where nothing is yet
  // The reason the game gives when it reads its own data through a link
  // (the archive, the icon, the font, a catalogue) and finds this instead.
  const char* refused_because;
};

// A pipe nobody writes to, a folder, a link to /dev/zero, a sparse file of
// 2 GB (it takes no room on the disk), a link to itself and a socket.
const std::vector<Planted>& planted_files();

// Ends the test program, saying what was still running, when it runs past a
// generous deadline: a case that would wait for ever fails instead of
// holding ctest. One guard at a time.
class HangGuard {
 public:
  explicit HangGuard(const std::string& what, unsigned seconds = 120);
  ~HangGuard();
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace zw::test
