// SPDX-License-Identifier: MIT
#include "state/files.h"

#include <filesystem>

namespace zw {

namespace {
// Which of the folders holds the file: the read-only files have their own
// places, the save and settings files go with the saves, the transcript and
// the error log with the logs.
std::filesystem::path in_folders(const GameFolders& f, const std::string& data_path) {
  if (data_path == archive_file) return f.sound_archive;
  if (data_path == help_file) return f.help_page;
  if (data_path == font_file) return f.font;
  std::string name = std::filesystem::path(data_path).filename().string();
  if (data_path == transcript_file || data_path == errors_file) return f.logs / name;
  return f.saves / name;
}
}  // namespace

std::string data_file_path(const GameFolders& folders, const std::string& data_path) {
  return in_folders(folders, data_path).string();
}

}  // namespace zw
