// SPDX-License-Identifier: MIT
#pragma once
// What the running game holds besides its records: the platform it plays on,
// the sounds loaded from the archive, the player's settings that speech and
// music follow, the line R repeats, and whether the transcript's failure was
// told. The program's start makes one for the whole run on the platform it
// opened; each test makes a fresh one, so nothing carries over between them.
#include <memory>
#include <optional>
#include <string>

#include "business/stand.h"
#include "output/sounds.h"
#include "platform/platform.h"

namespace zw {

inline constexpr const char* repeat_line_before_any_menu = "Unknown";

class Session {
 public:
  // The session in use from now until it ends; the one before comes back then.
  explicit Session(Platform& platform);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Platform& platform;
  std::optional<Sounds> sounds;
  const Settings* settings = nullptr;  // none: the fresh settings
  std::string repeat_line = repeat_line_before_any_menu;
  std::string transcript_failure_told_for;
  std::shared_ptr<const Bytes> loading_track;  // kept alive until its fade ends

 private:
  Session* previous_;
  Platform* previous_platform_;
};

// The session in use; throws PlatformError when there is none.
Session& session();
// The session in use, or nullptr.
Session* session_in_use();

}  // namespace zw
