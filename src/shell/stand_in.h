#pragma once
#include <string>

namespace zw {

// Activities that are not part of this version yet say so and go back to
// the main menu.
[[noreturn]] void activity_not_ready(const std::string& activity);

// The options, until they exist: says so. From the main menu control then
// goes to the main menu; from the start menu it returns.
void options(bool from_main_menu);

}  // namespace zw
