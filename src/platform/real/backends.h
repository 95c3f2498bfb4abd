// SPDX-License-Identifier: MIT
#pragma once
// The real backends, one file each. RealPlatform::open puts them together.
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace zw::real {

std::unique_ptr<Archive> make_zip_archive();        // libzip, traditional encryption
// speech-dispatcher, its protocol spoken directly; a line for the error log
// goes to log_line, on the game's own thread.
std::unique_ptr<ScreenReader> make_speechd_reader(std::function<void(const std::string&)> log_line = {});
// SDL's clipboard and xclip; `report` gets a line when xclip cannot be started.
std::unique_ptr<Clipboard> make_clipboard(std::function<void(const std::string&)> report);
std::unique_ptr<Browser> make_browser();              // the desktop's browser
std::unique_ptr<Random> make_random();                // seeded from the system

}  // namespace zw::real
