#include "state/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zw {

std::string data_file_path(const std::string& data_path) { return std::filesystem::current_path().string() + data_path; }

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

void append_error_log(const std::string& line) {
  std::ofstream log(data_file_path(errors_file), std::ios::app | std::ios::binary);
  if (!log) throw std::runtime_error("cannot open " + data_file_path(errors_file) + " for appending");
  log << stamped(line) << '\n';
}

}  // namespace zw
