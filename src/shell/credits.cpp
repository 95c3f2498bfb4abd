// SPDX-License-Identifier: MIT
#include "shell/credits.h"

#include "build_settings.h"
#include "input/list_menu.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "platform/current.h"
#include "shell/made_with.h"

namespace zw {

namespace {
std::string tool_line(const char* name) {
  for (const auto& tool : made_with::tools)
    if (std::string(tool.name) == name) return std::string(tool.name) + ", " + tool.role + ": " + tool.address;
  throw std::logic_error(std::string("no credit for ") + name);
}

Lines make_credits() {
  const std::string web = build::web_address;
  const auto& font = made_with::soundfont;
  Lines l = {"Game Credits:", "Developed by:", "Quillmoor", web};
  for (const char* tool : {"SDL2", "eSpeak NG", "Speech Dispatcher", "libzip", "libvorbis and libogg", "CMake",
                           "GoogleTest"})
    l.push_back(tool_line(tool));

  l.push_back("Music and sound effects by:");
  for (const char* piece :
       {"Open for Business (title music)", "Lazy Afternoon (start menu)", "Once Upon a Lemon (story and credits)",
        "Sunny Morning", "Busy Market", "Shade Tree", "Evening Breeze", "Rainy Day", "Carnival", "Country Walk",
        "Corner Cafe", "Summer Night", "Beach Day", "The Quillmoor jingle", "Menu tick", "Menu chime",
        "Menu click", "Eraser tick and sweep", "Save chime", "Error bonk", "Story page",
        "Win fanfare and lose phrase", "Cash register", "Distant thunder", "Typewriter keys"})
    l.push_back(std::string(piece) + ", by Quillmoor");
  l.push_back(web);
  l.push_back(std::string("Instruments: ") + font.name + ", by " + font.author + ". " + font.copyright);
  l.push_back(std::string("With the help of ") + font.contributors);
  l.push_back(font.address);
  l.push_back(tool_line("FluidSynth"));

  l.push_back(std::string("The music and sound effects were made for Zestwick and belong with it; the soundfont is "
                          "used under the ") +
              font.licence + ". Thank you to everyone whose work made this game possible!");
  l.push_back("Testing and consultation:");
  for (const char* tester : {"The Quillmoor team", "Young lemonade sellers at home",
                             "Screen reader users who tried the early versions", "Everyone who sent us a note"})
    l.push_back(tester);
  l.push_back("Feel free to visit us at:");
  l.push_back(web);
  l.push_back("Copyright 2026 Quillmoor");
  l.push_back("All rights reserved.");
  return l;
}
}  // namespace

const Lines& credits_list() {
  static const Lines lines = make_credits();
  return lines;
}

void play_credits() {
  io().audio.stop_effects();
  show_menu_window();
  speak_lines(std::string(title));
  play_music(sounds().credits_music, -1);
  speak_lines(credits_list());
  press_any_key();
}

}  // namespace zw
