// SPDX-License-Identifier: MIT
#pragma once
// The one seam between the game and the outside world. Game code reaches the
// window, keyboard, clock, audio, speech, screen reader, clipboard, browser,
// sound archive and random numbers only through these interfaces. The real
// layer (platform/real) uses SDL, SDL_mixer, SDL_ttf, espeak-ng, libspeechd and
// libzip; the scripted layer (platform/scripted) runs whole games in tests.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zw {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Any failure of the outside world the game does not expect (a missing
// archive entry, a font that will not open, no window). It ends the program
// with its message in data/Errors.log.
struct PlatformError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// ---- window -------------------------------------------------------------

// A rendered line of text: an image of its own that can be drawn on and
// then copied onto the window.
class TextImage {
 public:
  virtual ~TextImage() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // A one-pixel outline drawn into the image itself; whatever falls outside
  // the image is clipped.
  virtual void draw_outline(Rect r, Color c) = 0;
};

class Font {
 public:
  virtual ~Font() = default;
  // Renders antialiased text; an empty text, or one the font draws nothing
  // of (zero-width characters alone), gives an image of width 0. A NUL in
  // the text is left out.
  virtual std::unique_ptr<TextImage> render(const std::string& utf8, Color c) = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual void set_size(int w, int h) = 0;  // also clears to black
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void set_caption(const std::string& caption) = 0;
  virtual void fill(Color c) = 0;
  virtual void draw_outline(Rect r, Color c, int thickness) = 0;
  virtual void blit(const TextImage& image, int x, int y) = 0;
  virtual void present() = 0;
  // Throws PlatformError when the font file cannot be opened.
  virtual std::unique_ptr<Font> open_font(const std::string& path, int size) = 0;
};

// ---- keyboard -----------------------------------------------------------

// Key codes. A key that types a printable character has the code of the
// character it types without Shift (letters are always lowercase codes).
// The others have codes of their own, above the Unicode range.
namespace key {
inline constexpr int none = 0;  // a character that arrived with no key (input methods)
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;  // the main Return key
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int special = 0x200000;
inline constexpr int f1 = special + 1;
inline constexpr int f2 = special + 2;
inline constexpr int f3 = special + 3;
inline constexpr int f4 = special + 4;
inline constexpr int f5 = special + 5;
inline constexpr int f6 = special + 6;
inline constexpr int f7 = special + 7;
inline constexpr int f8 = special + 8;
inline constexpr int f9 = special + 9;
inline constexpr int f10 = special + 10;
inline constexpr int f11 = special + 11;
inline constexpr int f12 = special + 12;
inline constexpr int up = special + 20;
inline constexpr int down = special + 21;
inline constexpr int left = special + 22;
inline constexpr int right = special + 23;
inline constexpr int kp_enter = special + 30;
inline constexpr int kp_0 = special + 40;  // kp_0 + n is keypad digit n
inline constexpr int kp_1 = kp_0 + 1;
inline constexpr int kp_2 = kp_0 + 2;
inline constexpr int kp_4 = kp_0 + 4;
inline constexpr int kp_6 = kp_0 + 6;
inline constexpr int kp_8 = kp_0 + 8;
inline constexpr int shift = special + 60;
inline constexpr int ctrl = special + 61;
inline constexpr int alt = special + 62;
inline constexpr int num_lock = special + 63;
inline constexpr int other = special + 99;  // any key the game has no name for
}  // namespace key

struct Event {
  // window_exposed: the window was uncovered, restored or resized, and what
  // it shows has to be drawn again.
  enum class Type { key_down, close_request, window_exposed, other };
  Type type = Type::other;
  int key = key::none;
  std::string text;  // the character the key typed (UTF-8), or empty
  bool is_key_down() const { return type == Type::key_down; }
};

class Input {
 public:
  virtual ~Input() = default;
  virtual Event wait_event() = 0;                  // blocks until an event arrives
  virtual std::vector<Event> poll_events() = 0;    // every pending event, at once
  virtual void discard_events() = 0;               // drops every pending event
};

// ---- clock --------------------------------------------------------------

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ms() = 0;
  virtual void sleep_ms(int ms) = 0;
  // Waits as long as needed so that successive calls run at most fps a second.
  virtual void limit_frame_rate(int fps) = 0;
};

// ---- audio --------------------------------------------------------------

using Bytes = std::vector<std::uint8_t>;

class Effect {
 public:
  virtual ~Effect() = default;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void set_channel_count(int n) = 0;
  virtual int channel_count() const = 0;
  // Decodes a whole Ogg Vorbis file; the label names it in errors and records.
  virtual std::shared_ptr<Effect> decode_effect(const Bytes& ogg, const std::string& label) = 0;
  // The channel it plays on, or -1 when no channel is free.
  virtual int play_effect(const Effect& e) = 0;
  virtual void set_levels(int channel, double left, double right) = 0;
  virtual void stop_effects() = 0;
  virtual void pause_effects() = 0;
  // The bytes must stay alive while the track plays; the caller keeps them.
  virtual void load_music(std::shared_ptr<const Bytes> ogg, const std::string& label) = 0;
  virtual void play_music(int loops) = 0;  // -1 loops forever
  // Kept as a whole number of 128ths: v*128 cut toward zero.
  virtual void set_music_volume(double v) = 0;
  virtual double music_volume() const = 0;
  virtual void fade_out_music(int ms) = 0;  // returns at once
  virtual void stop_music() = 0;
};

// ---- speech -------------------------------------------------------------

struct Voice {
  std::string id;
  std::string name;
};

// The game's own voice.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  virtual std::vector<Voice> voices() = 0;
  virtual void set_voice(const std::string& id) = 0;
  virtual void set_rate(int words_per_minute) = 0;
  virtual void set_volume(double v) = 0;  // 0.0 silent .. 1.0 full
  // Returns only once the text has been heard to the end.
  virtual void speak(const std::string& utf8) = 0;
  // Says that speak(utf8) comes next, with the voice, rate and volume as now
  // set. An engine may start the voice at once, so that it is heard while the
  // window is drawn; speak() of the same text then waits for its end. Doing
  // nothing is always right.
  virtual void speak_soon(const std::string& utf8) = 0;
  // The id of an installed voice of the language ("es", "pt-br"), to give
  // set_voice; empty when none speaks it. It need not be among voices(), which
  // lists the voices the player may choose.
  virtual std::string voice_for_language(const std::string& language) = 0;
};

// The user's screen reader: hand it a line and go on at once.
class ScreenReader {
 public:
  virtual ~ScreenReader() = default;
  // A line: the screen reader speaks `speech` and shows `braille` on the
  // braille display (an amount is said "15 dollars" and shown "$15.00").
  virtual void say(const std::string& speech, const std::string& braille) = 0;
  // The game speaks with its own voice again: whatever the screen reader took
  // for the game (the braille display) goes back to the user until the next
  // line is said.
  virtual void hand_back() = 0;
  // The language of the lines said from now on ("es"), so that the screen
  // reader speaks them with a voice of that language.
  virtual void set_language(const std::string& language) = 0;
};

// ---- desktop ------------------------------------------------------------

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void copy(const std::string& utf8) = 0;  // survives the game's exit
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open_file(const std::string& absolute_path) = 0;  // new tab, returns at once
};

// ---- archive and chance -------------------------------------------------

class Archive {
 public:
  virtual ~Archive() = default;
  // Reads a whole entry of a ZIP with traditional encryption. Throws
  // PlatformError naming the entry for a missing archive, a missing entry or a
  // wrong password.
  virtual Bytes read_entry(const std::string& zip_path, const std::string& entry,
                           const std::string& password) = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  virtual int between(int a, int b) = 0;  // uniform, both ends included
};

// Everything the game may touch, handed around as one.
struct Platform {
  Window& window;
  Input& input;
  Clock& clock;
  Audio& audio;
  SpeechEngine& speech;
  ScreenReader& reader;
  Clipboard& clipboard;
  Browser& browser;
  Archive& archive;
  Random& random;
};

// A uniform choice from a non-empty container.
template <class Container>
auto& choose(Random& r, Container& items) {
  return items[static_cast<std::size_t>(r.between(0, static_cast<int>(items.size()) - 1))];
}

}  // namespace zw
