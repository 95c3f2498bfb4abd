#pragma once
#include <string>

namespace zw {

// "/data/psave" becomes the working directory followed by "/data/psave".
std::string data_file_path(const std::string& data_path);
// Whether a data file exists (only a missing file counts as absent).
bool file_exists(const std::string& data_path);

inline constexpr const char* save_file = "/data/psave";
inline constexpr const char* settings_file = "/data/dsave";
inline constexpr const char* transcript_file = "/data/text output.txt";
inline constexpr const char* errors_file = "/data/Errors.log";
inline constexpr const char* font_file = "/data/Cascadia.ttf";
inline constexpr const char* help_file = "/data/help.html";

}  // namespace zw

namespace zw {
// Appends one line to data/Errors.log, the diagnostic stream, with the time.
void append_error_log(const std::string& line);
// The line with the date and time in front, as the log holds it.
std::string stamped(const std::string& line);
}  // namespace zw
