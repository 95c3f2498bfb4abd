// SPDX-License-Identifier: MIT
#pragma once
// Where the game's files are. A game folder as the build makes it (the
// program beside a writable data/ folder) keeps everything together there,
// whatever the working directory: "portable". Anywhere else the game is
// "installed", as Debian's games are: the program in games/, the sounds and
// the help page read from share/games/zestwick/ beside it, the font is the
// system's, the icon the hicolor theme's, and each player's save,
// settings, transcript and error log live in their own home folder, after the
// XDG base directory rules.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zw {

enum class FolderMode { portable, installed };

// What the choice looks at: the program's own folder, what lies there, and
// the environment.
struct FolderFacts {
  std::filesystem::path program_folder;
  bool data_folder_writable = false;    // program_folder/data is a folder this user may write in
  bool installed_data_present = false;  // program_folder/../share/games/zestwick holds the sound archive
  std::optional<std::string> home;            // $HOME
  std::optional<std::string> account_home;    // the home folder the user database gives
  std::optional<std::string> xdg_data_home;   // $XDG_DATA_HOME
  std::optional<std::string> xdg_state_home;  // $XDG_STATE_HOME
  std::filesystem::path system_font;          // the installed game's font
};

struct GameFolders {
  FolderMode mode = FolderMode::portable;
  // Read only. The icon is the window's, 64 pixels square; `locale` holds
  // the translations, <language>/LC_MESSAGES/zestwick.mo.
  std::filesystem::path sound_archive, help_page, font, icon, locale;
  // Written: psave and dsave go in `saves`, the transcript and Errors.log in
  // `logs`. Empty when no home folder can be found for them.
  std::filesystem::path saves, logs;
  // Why `saves` or `logs` is empty, in words; empty when both are known.
  std::string problem;
};

GameFolders choose_folders(const FolderFacts& facts);

// The folders of a portable game in `game_folder`: the program's files
// beside it, the player's in its data/ folder.
GameFolders portable_folders(const std::filesystem::path& game_folder);
// Those of a portable game whose folder is the working directory, as the
// tests and the benchmarks play it.
GameFolders working_directory_folders();

// The facts of this process: /proc/self/exe, the disk and the environment.
// The system font is only looked for when the game is not portable.
FolderFacts look_around(const std::function<std::filesystem::path()>& find_system_font);

// Makes the installed game's folders (0700, as the XDG rules ask) and checks
// that they can be written. When they cannot, or there is no home folder,
// the game still runs, with its writable files in a fresh private folder under
// the temporary folder (a new one each time, so no save is found again):
// `problem` then says what went wrong and where the files went. Portable
// folders are left as they are.
void make_folders(GameFolders& folders);

// The help page in the language of the translation in effect: beside the
// English page, help.<lang>.html for the catalogue's "Language:" (es_MX
// looks for help.es_MX.html, then help.es.html); the English page when there
// is no such page or no translation. `catalogue_header` is the catalogue's
// own header, gettext's translation of the empty message ("" without one).
std::filesystem::path help_page_in_language(const std::filesystem::path& english_page,
                                            const std::string& catalogue_header);
// The same for the game's catalogue in effect now.
std::filesystem::path translated_help_page(const std::filesystem::path& english_page);

}  // namespace zw
