#include "state/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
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

std::string rel_path(const std::string& data_path) {
  if (chosen) return in_chosen_folders(*chosen, data_path).string();
  return std::filesystem::current_path().string() + data_path;
}

void use_folders(std::optional<GameFolders> folders) { chosen = std::move(folders); }

bool good_file(const std::string& data_path) {
  std::FILE* f = std::fopen(rel_path(data_path).c_str(), "r");
  if (f) {
    std::fclose(f);
    return true;
  }
  if (errno == ENOENT) return false;
  // Anything but a missing file (a folder in its place, no permission) is not ours to hide.
  throw std::runtime_error("cannot open " + rel_path(data_path) + ": " + std::strerror(errno));
}

std::string stamped(const std::string& line) {
  std::time_t now = std::time(nullptr);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
  return std::string(stamp) + " " + line;
}

void append_error_log(const std::string& line) {
  std::ofstream log(rel_path(errors_file), std::ios::app | std::ios::binary);
  if (!log) throw std::runtime_error("cannot open " + rel_path(errors_file) + " for appending");
  log << stamped(line) << '\n';
}

}  // namespace zw
