// SPDX-License-Identifier: MIT
#pragma once
// The spoken list menu and the key waits.
#include <optional>
#include <string>
#include <vector>

#include "output/message.h"
#include "text/translation.h"

namespace zw {

class Session;

// Gives the 1-based number of the chosen entry. Escape (when allowed) goes to
// the main menu (GoToMainMenu); F4 asks to quit (QuitRequested). Neither returns.
int list_menu(Session& session, const std::vector<std::string>& entries, bool escape_allowed,
              const std::optional<Message>& prompt);
// One entry of a menu given as a table: the text heard (marked with N_,
// translated when the menu is built) and the choice it stands for.
template <class Choice>
struct MenuEntry {
  const char* text;
  Choice choice;
};

// The list menu over a table of entries: gives the chosen entry's choice.
template <class Choice>
Choice ask_menu(Session& session, const std::vector<MenuEntry<Choice>>& menu, bool escape_allowed,
                const std::optional<Message>& prompt) {
  std::vector<std::string> texts;
  for (const auto& entry : menu) texts.emplace_back(_(entry.text));
  return menu[static_cast<std::size_t>(list_menu(session, texts, escape_allowed, prompt) - 1)].choice;
}

// True for "Yes", false for "No" (in the player's language).
bool ask_yes_or_no(Session& session, const std::string& question);
// Waits for any key in the menu window.
void press_any_key(Session& session);     // plays the story cue and asks for a key first
void wait_for_any_key(Session& session);  // silently

}  // namespace zw
