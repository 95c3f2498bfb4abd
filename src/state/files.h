// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "state/game_folders.h"

namespace zw {

// The full name of one of the game's files. Until folders are chosen (as in
// the tests), "/data/psave" becomes the working directory followed by
// "/data/psave"; once the program has chosen them, each file is looked for
// where they say: the portable game folder, or the installed game's folders.
std::string data_file_path(const std::string& data_path);
// The folders data_file_path follows from now on; none goes back to the working
// directory.
void use_folders(std::optional<GameFolders> folders);
// Whether a data file exists (only a missing file counts as absent).
bool file_exists(const std::string& data_path);

inline constexpr const char* save_file = "/data/psave";
inline constexpr const char* settings_file = "/data/dsave";
inline constexpr const char* transcript_file = "/data/text output.txt";
inline constexpr const char* errors_file = "/data/Errors.log";
inline constexpr const char* font_file = "/data/Cascadia.ttf";
inline constexpr const char* help_file = "/data/help.html";
inline constexpr const char* archive_file = "/sfx.zip";

}  // namespace zw

namespace zw {
// Appends one line to data/Errors.log, the diagnostic stream, with the time.
// When the log cannot be written (a read-only folder, say) the line goes to
// standard error instead, the first time with the system's reason; false then.
bool append_error_log(const std::string& line);
// The line with the date and time in front, as the log holds it.
std::string stamped(const std::string& line);
}  // namespace zw
