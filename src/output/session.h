// SPDX-License-Identifier: MIT
#pragma once
// What the running game holds besides its records: the platform it plays on,
// where its files are and the error log, the sounds loaded from the archive,
// the player's settings that speech and music follow, the line R repeats, and
// whether the transcript's failure was told. The program's start makes one
// for the whole run and passes it down: every screen and every input and
// output function takes it as its first parameter. Each test makes a fresh
// one, so nothing carries over between them.
#include <memory>
#include <string>

#include "business/stand.h"
#include "output/sounds.h"
#include "platform/platform.h"
#include "state/error_log.h"
#include "state/game_folders.h"

namespace zw {

inline constexpr const char* repeat_line_before_any_menu = "Unknown";

class Session {
 public:
  // The error log is the program's: it outlives the session.
  Session(Platform& platform, GameFolders folders, ErrorLog& error_log);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Platform& platform;
  const GameFolders folders;
  ErrorLog& error_log;
  Sounds sounds;                       // empty until load_sounds
  const Settings* settings = nullptr;  // none: the fresh settings
  // The line R repeats in a list menu before the current entry. Screens set
  // it when they open a menu; choosing an entry or Escape empties it.
  std::string repeat_line = repeat_line_before_any_menu;
  bool transcript_failure_told = false;
  bool missing_voice_told = false;  // the settings' voice is past the engine's list
  std::shared_ptr<const Bytes> loading_track;  // kept alive until its fade ends
};

}  // namespace zw
