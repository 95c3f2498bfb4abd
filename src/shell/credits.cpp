// SPDX-License-Identifier: MIT
#include "shell/credits.h"

#include "build_settings.h"
#include "input/list_menu.h"
#include "output/sounds.h"
#include "output/speech.h"
#include "shell/made_with.h"
#include "text/translation.h"

namespace zw {

namespace {
std::string tool_line(const char* name) {
  for (const auto& tool : made_with::tools)
    if (std::string(tool.name) == name)
      /* TRANSLATORS: a line of the credits: {tool} is a program's name, {role} what it does for the game,
         {address} its web address. */
      return tr("{tool}, {role}: {address}", arg("tool", tool.name), arg("role", _(tool.role)),
                arg("address", tool.address));
  throw std::logic_error(std::string("no credit for ") + name);
}
}  // namespace

// Made anew each time, in the language the game speaks then.
Lines credits_list() {
  const std::string web = build::web_address;
  const auto& font = made_with::soundfont;
  Lines l = {_("Game Credits:"), _("Developed by:"), "Quillmoor", web};
  for (const char* tool : {"SDL2", "eSpeak NG", "Speech Dispatcher", "libzip", "libvorbis and libogg", "CMake",
                           "GoogleTest"})
    l.push_back(tool_line(tool));

  l.push_back(_("Music and sound effects by:"));
  for (const char* piece :
       {N_("Open for Business (title music)"), N_("Lazy Afternoon (start menu)"),
        N_("Once Upon a Lemon (story and credits)"), N_("Sunny Morning"), N_("Busy Market"), N_("Shade Tree"),
        N_("Evening Breeze"), N_("Rainy Day"), N_("Carnival"), N_("Country Walk"), N_("Corner Cafe"),
        N_("Summer Night"), N_("Beach Day"), N_("The Quillmoor jingle"), N_("Menu tick"), N_("Menu chime"),
        N_("Menu click"), N_("Eraser tick and sweep"), N_("Save chime"), N_("Error bonk"), N_("Story page"),
        N_("Win fanfare and lose phrase"), N_("Cash register"), N_("Distant thunder"), N_("Typewriter keys")})
    /* TRANSLATORS: a line of the credits: {piece} is the name of a piece of music or a sound effect. */
    l.push_back(tr("{piece}, by Quillmoor", arg("piece", _(piece))));
  l.push_back(web);
  /* TRANSLATORS: a line of the credits: the soundfont's name, its author and its copyright line, kept as
     they are. */
  l.push_back(tr("Instruments: {soundfont}, by {author}. {copyright}", arg("soundfont", font.name),
                 arg("author", font.author), arg("copyright", font.copyright)));
  /* TRANSLATORS: a line of the credits: {contributors} is a list of names. */
  l.push_back(tr("With the help of {contributors}", arg("contributors", font.contributors)));
  l.push_back(font.address);
  l.push_back(tool_line("FluidSynth"));

  /* TRANSLATORS: {licence} is the soundfont's licence ("MIT licence"). */
  l.push_back(tr("The music and sound effects were made for Zestwick and belong with it; the soundfont is used under "
                 "the {licence}. Thank you to everyone whose work made this game possible!",
                 arg("licence", _(font.licence))));
  l.push_back(_("Testing and consultation:"));
  for (const char* tester : {N_("The Quillmoor team"), N_("Young lemonade sellers at home"),
                             N_("Screen reader users who tried the early versions"), N_("Everyone who sent us a note")})
    l.push_back(_(tester));
  l.push_back(_("Feel free to visit us at:"));
  l.push_back(web);
  l.push_back(_("Copyright 2026 Quillmoor"));
  l.push_back(_("All rights reserved."));
  return l;
}

void play_credits(Session& session) {
  session.platform().audio.stop_effects();
  show_menu_window(session);
  speak_lines(session, std::string(title));
  play_music(session, session.sounds().credits_music, -1);
  speak_lines(session, credits_list());
  press_any_key(session);
}

}  // namespace zw
