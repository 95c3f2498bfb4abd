#pragma once
// The spoken list menu and the key waits.
#include <optional>
#include <string>
#include <vector>

#include "output/message.h"

namespace zw {

// Gives the 1-based number of the chosen entry. Escape (when allowed) goes to
// the main menu (GoToMainMenu); F4 asks to quit (QuitRequested). Neither returns.
int scroll_menu(const std::vector<std::string>& entries, bool escape_allowed,
                const std::optional<Message>& prompt);
// 1 for "Yes", 2 for "No".
int ask_y_or_n(const std::string& question);
// Waits for any key; with_prompt plays the story cue and asks for a key first.
void holdup(int with_prompt);

}  // namespace zw
