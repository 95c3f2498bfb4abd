// SPDX-License-Identifier: MIT
#include "state/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace zw {

namespace {
std::optional<GameFolders> chosen;

// Which folder of the chosen ones holds the file: the read-only files have
// their own places, the save and settings files go with the saves, the
// transcript and the error log with the logs.
std::filesystem::path in_chosen_folders(const GameFolders& f, const std::string& data_path) {
  if (data_path == archive_file) return f.sound_archive;
  if (data_path == help_file) return f.help_page;
  if (data_path == font_file) return f.font;
  std::string name = std::filesystem::path(data_path).filename().string();
  if (data_path == transcript_file || data_path == errors_file) return f.logs / name;
  return f.saves / name;
}
}  // namespace

std::string data_file_path(const std::string& data_path) {
  if (chosen) return in_chosen_folders(*chosen, data_path).string();
  return std::filesystem::current_path().string() + data_path;
}

void use_folders(std::optional<GameFolders> folders) { chosen = std::move(folders); }

bool file_exists(const std::string& data_path) {
  std::FILE* f = std::fopen(data_file_path(data_path).c_str(), "r");
  if (f) {
    std::fclose(f);
    return true;
  }
  if (errno == ENOENT) return false;
  // Anything but a missing file (a folder in its place, no permission) is not ours to hide.
  throw std::runtime_error("cannot open " + data_file_path(data_path) + ": " + std::strerror(errno));
}

std::string stamped(const std::string& line) {
  std::time_t now = std::time(nullptr);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  return std::string(stamp) + " " + line;
}

bool append_error_log(const std::string& line) {
  const std::string text = stamped(line) + "\n";
  std::FILE* log = std::fopen(data_file_path(errors_file).c_str(), "ab");
  bool written = log && std::fwrite(text.data(), 1, text.size(), log) == text.size();
  if (log && std::fclose(log) != 0) written = false;
  if (written) return true;
  const int reason = errno;
  // The reason once: it does not change from line to line.
  static std::string reason_told_for;
  if (reason_told_for != data_file_path(errors_file)) {
    reason_told_for = data_file_path(errors_file);
    std::cerr << stamped("cannot write " + data_file_path(errors_file) + ": " + std::strerror(reason) +
                         "; its lines go to standard error instead")
              << std::endl;
  }
  std::cerr << text << std::flush;
  return false;
}

}  // namespace zw
