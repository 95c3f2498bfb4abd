// SPDX-License-Identifier: MIT
#include "state/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "files/read_file.h"
#include "state/appended_file.h"
#include "state/files.h"
#include "business/game.h"
#include "state/save_maps.h"

namespace zw {

namespace {

// No save or settings file comes near this; a larger one is not read into memory.
constexpr std::size_t largest_file = std::size_t{16} << 20;

// "/data/psave" names the file as "data/psave" in messages.
std::string shown(const std::string& data_path) { return data_path.substr(data_path.starts_with('/') ? 1 : 0); }

// The permissions a file created with mode 0644 would get: what the umask leaves.
mode_t created_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}

// The copies that a save killed part-way left beside the file
// ("psave.new-Ab12Cd"): each save clears them away before it makes its own.
void remove_stale_copies(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string prefix = file.filename().string() + ".new-";
  std::error_code unreadable;  // a folder that cannot be listed leaves them: the save goes on
  for (std::filesystem::directory_iterator entry(file.parent_path(), unreadable), end; !unreadable && entry != end;
       entry.increment(unreadable)) {
    const std::string name = entry->path().filename().string();
    // mkostemp's six letters and digits, and nothing else, are the save's own.
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    if (std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      ::unlink(entry->path().c_str());
  }
}

// The new content goes to a file beside the old one and takes its name only
// once it is complete on disk. That file is always a new one with a name of
// its own (created exclusively, so a link planted beside the save is never
// followed and no existing file is ever written into). 0, or the errno of the
// step that failed.
int replace_file(const std::string& path, const std::string& bytes) {
  remove_stale_copies(path);
  std::string fresh = path + ".new-XXXXXX";
  int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int err = ::fchmod(fd, created_file_mode()) == 0 ? 0 : errno;
  if (!err) err = write_all(fd, bytes);
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && std::rename(fresh.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(fresh.c_str());
    return err;
  }
  // The rename itself reaches the disk with the folder.
  std::string folder = std::filesystem::path(path).parent_path().string();
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

// Whether the data file is there to be read. One that is there but that the
// game does not read counts as absent, and the log says why once a run: each
// reader looks at it again.
bool present(const GameFolders& folders, ErrorLog& errors, const std::string& data_path) {
  ReadFile file(data_file_path(folders, data_path), largest_file, Links::refused);
  if (!file.is_open() && !file.missing())
    errors.append_once(shown(data_path) + " could not be read: " + file.why() + "; the game goes on as without it");
  return file.is_open();
}

// Reads a data file and converts its map, naming the file in any fault.
template <class Convert>
auto read_data_file(const GameFolders& folders, const std::string& data_path, Convert convert) {
  Map content = unpack(folders, data_path);
  try {
    return convert(content);
  } catch (const DamagedData& e) {
    throw DataFileError(shown(data_path) + " is damaged: " + e.what());
  }
}

void log_fault(ErrorLog& errors, const DataFileError& e, const std::string& consequence) {
  errors.append(std::string(e.what()) + "; " + consequence);
}

// The settings file's values; none without the file or when it is damaged.
// A value brought into its range is logged when `log_corrections` is set.
std::optional<SavedSettings> read_settings(const GameFolders& folders, ErrorLog& errors, const std::string& consequence,
                                           bool log_corrections) {
  try {
    if (!present(folders, errors, settings_file)) return std::nullopt;
    std::vector<std::string> corrected;
    SavedSettings s =
        read_data_file(folders, settings_file, [&](const Map& m) { return settings_from_map(m, &corrected); });
    if (log_corrections)
      for (const std::string& c : corrected) errors.append(shown(settings_file) + ": " + c);
    return s;
  } catch (const DataFileError& e) {
    log_fault(errors, e, consequence);
    return std::nullopt;
  }
}

}  // namespace

void pack(const GameFolders& folders, const Map& content, const std::string& data_path) {
  if (int err = replace_file(data_file_path(folders, data_path), encode(content)))
    throw DataFileError(shown(data_path) + " could not be written: " + std::strerror(err));
}

Map unpack(const GameFolders& folders, const std::string& data_path) {
  // The game never writes through a link, so it reads through none either.
  ReadFile file(data_file_path(folders, data_path), largest_file, Links::refused);
  std::optional<std::string> bytes = file.read_all();
  if (!bytes) throw DataFileError(shown(data_path) + " could not be read: " + file.why());
  try {
    return decode(*bytes);
  } catch (const DamagedData& e) {
    throw DataFileError(shown(data_path) + " is damaged: " + e.what());
  }
}

void read_settings_into(const GameFolders& folders, ErrorLog& errors, PlayerSettings& s) {
  auto settings = read_settings(folders, errors, "the music volume and speech settings keep their first values", true);
  if (settings) s = *settings;
}

double loading_music_volume(const GameFolders& folders, ErrorLog& errors) {
  // Its corrections are logged once, when the stand takes the settings.
  auto settings = read_settings(folders, errors, "the loading music plays at 0.25", false);
  return settings ? settings->music_volume : 0.25;
}

bool saved_game_present(const GameFolders& folders, ErrorLog& errors) { return present(folders, errors, save_file); }

std::optional<std::string> saved_name(const GameFolders& folders, ErrorLog& errors) {
  try {
    if (!present(folders, errors, save_file)) return std::nullopt;
    return read_data_file(folders, save_file, name_from_map);
  } catch (const DataFileError& e) {
    log_fault(errors, e, "no greeting is spoken");
    return std::nullopt;
  }
}

void save_settings(const GameFolders& folders, ErrorLog& errors, const PlayerSettings& s) {
  try {
    pack(folders, settings_map(s), settings_file);
  } catch (const DataFileError& e) {
    log_fault(errors, e, "the settings were not saved");
  }
}

bool save_game(const GameFolders& folders, ErrorLog& errors, const Game& game) {
  try {
    const Map content = game_map(saved_game_of(game.stand, game.tablet));
    // A save that the next start would refuse as damaged must not take the
    // place of the one there: the old save at least can be continued.
    try {
      game_from_map(content);
    } catch (const DamagedData& e) {
      throw DataFileError(shown(save_file) + " would be damaged: " + e.what());
    }
    pack(folders, content, save_file);
    return true;
  } catch (const DataFileError& e) {
    log_fault(errors, e, "the game was not saved");
    return false;
  }
}

bool restore_game(const GameFolders& folders, ErrorLog& errors, Game& game) {
  try {
    // Every field is read and checked before any of them is set.
    SavedGame saved = read_data_file(folders, save_file, game_from_map);
    restore_into(saved, game.stand, game.tablet);
    return true;
  } catch (const DataFileError& e) {
    log_fault(errors, e, "the saved game was not restored");
    return false;
  }
}

}  // namespace zw
