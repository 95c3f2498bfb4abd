// SPDX-License-Identifier: MIT
#pragma once
// What the game and its data files are made with, for the credits: the
// tools and libraries with their web addresses, and the soundfont the music
// is played on, as its Debian package states its authors and licence.
#include <array>

#include "text/translation.h"

namespace zw::made_with {

struct Tool {
  const char* name;
  const char* role;  // what it does for the game, marked for translation
  const char* address;
};

inline constexpr std::array<Tool, 13> tools = {{
    {"SDL2", N_("window, keyboard and timing"), "https://www.libsdl.org/"},
    {"SDL2_mixer", N_("sound effects and music playback"), "https://github.com/libsdl-org/SDL_mixer"},
    {"SDL2_ttf", N_("text drawing"), "https://github.com/libsdl-org/SDL_ttf"},
    {"eSpeak NG", N_("the game's own voice"), "https://github.com/espeak-ng/espeak-ng"},
    {"Speech Dispatcher", N_("the screen reader connection"), "https://freebsoft.org/speechd"},
    {"libzip", N_("the sound archive"), "https://libzip.org/"},
    {"libvorbis and libogg", N_("Ogg Vorbis sound encoding and decoding"), "https://xiph.org/vorbis/"},
    {"FluidSynth", N_("playing the composed music and cues"), "https://www.fluidsynth.org/"},
    {"GoogleTest", N_("the tests"), "https://github.com/google/googletest"},
    {"CMake", N_("the build"), "https://cmake.org/"},
    {"DejaVu fonts", N_("the text window font (DejaVu Sans Mono)"), "https://dejavu-fonts.github.io/"},
    {"GCC", N_("the compiler"), "https://gcc.gnu.org/"},
    {"Debian", N_("the system the game is built on"), "https://www.debian.org/"},
}};

// The General MIDI soundfont every piece of music and melodic cue is rendered
// with (Debian package fluid-soundfont-gm, file FluidR3_GM.sf2).
struct Soundfont {
  const char* name;
  const char* author;
  const char* copyright;
  const char* contributors;
  const char* licence;
  const char* address;
};

inline constexpr Soundfont soundfont = {
    "Fluid (R3) General MIDI SoundFont",
    "Frank Wen",
    "Copyright 2000-2002, 2008 Frank Wen; Copyright 2008 Toby Smithe",
    "Suren M. Seron, Scott Hanan, Steve Aupperle, Chris Gillman, Alex Taubr, Chris Prola, Andrew Klenk, "
    "Winfried Hubbe, Dylan, Tim, Gort, Uros Katic and Ethan Winer",
    N_("MIT licence"),
    "http://www.musescore.org/download/fluid-soundfont.tar.gz",
};

// How the sounds themselves came to be.
inline constexpr const char* sounds_origin =
    "Music and sound effects composed and synthesised in code for Zestwick by Quillmoor, "
    "rendered with FluidSynth and encoded with libvorbis.";

}  // namespace zw::made_with
