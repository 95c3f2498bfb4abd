#pragma once
// The save file data/psave and the settings file data/dsave.
#include <optional>
#include <string>

namespace zw {

class stand;

// At every construction of a stand: music volume and speech settings from the
// settings file, when there is one.
void read_settings_into(stand& s);
// The loading screen's music volume: the settings file's, else 0.25.
double loading_music_volume();
// The name in the save file, for the greeting; none without a save file.
std::optional<std::string> saved_name();

void save_settings();
void save_game();  // the tablet's "Save your progress"
void restore_game(stand& s);

}  // namespace zw
