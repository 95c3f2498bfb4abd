// SPDX-License-Identifier: MIT
// The real platform in an X window: keys sent with xdotool come back as the
// game's key codes and characters, a request to close the window arrives and
// leaves the window working, and what is drawn reaches the X server.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/real/real_platform.h"
#include "state/error_log.h"
#include "state/game_folders.h"
#include "support/build_paths.h"
#include "support/game_fixture.h"
#include "support/planted_files.h"

// Last: Xlib's macros (None, Bool, Status) and its global Window type.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace zw {
namespace {

using Clock = std::chrono::steady_clock;
using KeyDown = std::pair<int, std::string>;  // key code and typed text

constexpr Color menu_blue{42, 82, 190};
constexpr Color red{255, 0, 0};
constexpr Color white{255, 255, 255};

unsigned long rgb(Color c) { return (static_cast<unsigned long>(c.r) << 16) | (c.g << 8) | c.b; }

// Runs a command with a time limit; its standard output.
std::string run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("timeout 10 " + command).c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 256> chunk;
  while (fgets(chunk.data(), chunk.size(), pipe.get())) out += chunk.data();
  return out;
}

// A connection of the test's own to the X server, as a window manager or a
// screenshot tool would have.
class XServer {
 public:
  XServer() : display_(XOpenDisplay(nullptr)) {}
  ~XServer() {
    if (display_) XCloseDisplay(display_);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool connected() const { return display_ != nullptr; }

  // What a window manager sends when the user clicks the close button.
  void request_close(::Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, w, False, NoEventMask, &e);
    XFlush(display_);
  }

  std::pair<int, int> size(::Window w) {
    XWindowAttributes a{};
    XGetWindowAttributes(display_, w, &a);
    return {a.width, a.height};
  }

  // The pixels the server shows in a rectangle of the window, row by row.
  std::vector<unsigned long> pixels(::Window w, int x, int y, int width, int height) {
    std::vector<unsigned long> out;
    XImage* image = XGetImage(display_, w, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return out;
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) out.push_back(XGetPixel(image, col, row) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return out;
  }
  unsigned long pixel(::Window w, int x, int y) {
    auto one = pixels(w, x, y, 1, 1);
    return one.empty() ? 0xDEADBEEF : one.front();
  }

 private:
  Display* display_;
};

class PlatformWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    opened = RealPlatform::open([this](const std::string& line) { error_log.append(line); });
    p = &opened->platform();
    p->window.set_caption(caption);
    p->window.set_size(500, 500);
    p->window.fill(menu_blue);
    p->window.present();
    // By process: this xdotool cannot match --name against the UTF-8 title
    // SDL sets once espeak-ng has switched the program to a UTF-8 locale.
    const std::string found = run("xdotool search --sync --pid " + std::to_string(getpid()));
    window = std::strtoul(found.c_str(), nullptr, 10);
    ASSERT_NE(window, 0u) << "xdotool found no window of this process";
    EXPECT_EQ(run("xdotool getwindowname " + std::to_string(window)), caption + "\n");
    run("xdotool windowfocus --sync " + std::to_string(window));
    ASSERT_TRUE(x.connected());
  }

  // Sends keys with xdotool and gives the key-downs that arrive. NumLock is
  // left out: xdotool switches it on by itself for the keypad.
  // The events are read while xdotool runs, as the game reads them while it
  // waits: xdotool types an accented letter by mapping it to a spare key for
  // a moment, and it must be looked up before the mapping is undone.
  std::vector<KeyDown> key_downs_after(const std::string& xdotool_args, std::size_t expected) {
    p->input.discard_events();
    const std::string command = "timeout 10 xdotool " + xdotool_args;
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t xdotool = 0;
    if (posix_spawnp(&xdotool, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return {};
    std::vector<KeyDown> got;
    bool finished = false, settled = false;
    for (auto give_up = Clock::now() + std::chrono::seconds(30); Clock::now() < give_up;) {
      for (const Event& e : p->input.poll_events()) {
        if (e.is_key_down() && e.key != key::num_lock) got.emplace_back(e.key, e.text);
      }
      if (settled) break;
      finished = finished || waitpid(xdotool, nullptr, WNOHANG) == xdotool;
      // Once xdotool is done and enough have come, one more look catches any surplus.
      if (finished && got.size() >= expected) settled = true;
      p->clock.sleep_ms(settled ? 100 : 2);
    }
    if (!finished) waitpid(xdotool, nullptr, 0);  // `timeout` ends it within ten seconds
    return got;
  }

  const std::string caption = "zw-platform-test-" + std::to_string(getpid());
  ErrorLog error_log{working_directory_folders()};
  std::unique_ptr<RealPlatform> opened;
  Platform* p = nullptr;
  ::Window window = 0;
  XServer x;
};

TEST_F(PlatformWindowTest, KeysArriveAsKeyCodesWithTheirCharacters) {
  struct Case {
    const char* what;
    std::string xdotool;
    std::vector<KeyDown> expected;
  };
  const std::vector<Case> cases = {
      {"letter", "key a", {{'a', "a"}}},
      {"letter with Shift", "key shift+a", {{key::shift, ""}, {'a', "A"}}},
      {"digit", "key 1", {{'1', "1"}}},
      {"digit with Shift", "key shift+1", {{key::shift, ""}, {'1', "!"}}},
      {"Return", "key Return", {{key::enter, ""}}},
      {"space", "key space", {{key::space, " "}}},
      {"Escape", "key Escape", {{key::escape, ""}}},
      {"Backspace", "key BackSpace", {{key::backspace, ""}}},
      {"arrows", "key Up Down Left Right", {{key::up, ""}, {key::down, ""}, {key::left, ""}, {key::right, ""}}},
      {"keypad digits", "key KP_2 KP_4 KP_6 KP_8", {{key::kp_2, "2"}, {key::kp_4, "4"}, {key::kp_6, "6"}, {key::kp_8, "8"}}},
      {"keypad Enter", "key KP_Enter", {{key::kp_enter, ""}}},
      {"function keys", "key F1 F2 F4", {{key::f1, ""}, {key::f2, ""}, {key::f4, ""}}},
      {"Ctrl and Alt alone", "key Control_L Alt_L", {{key::ctrl, ""}, {key::alt, ""}}},
      {"a key the game has no name for", "key Home", {{key::other, ""}}},
      {"accented letter typed with no key", "type é", {{key::none, "é"}}},
      {"a word typed at full speed", "type --delay 0 lemon5",
       {{'l', "l"}, {'e', "e"}, {'m', "m"}, {'o', "o"}, {'n', "n"}, {'5', "5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // On a busy machine xdotool can undo the spare key's mapping before the
    // window has looked it up, and the letter arrives as nothing at all.
    // Nothing is tried again, twice at most; a wrong key is never retried.
    std::vector<KeyDown> got = key_downs_after(c.xdotool, c.expected.size());
    for (int again = 0; again < 2 && got.empty(); ++again) got = key_downs_after(c.xdotool, c.expected.size());
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(PlatformWindowTest, CloseRequestArrivesAndTheWindowCarriesOn) {
  p->input.discard_events();
  x.request_close(window);
  bool close_requested = false;
  for (auto give_up = Clock::now() + std::chrono::seconds(30); !close_requested && Clock::now() < give_up;) {
    p->clock.sleep_ms(5);
    for (const Event& e : p->input.poll_events()) {
      if (e.type == Event::Type::close_request) close_requested = true;
      EXPECT_FALSE(e.is_key_down());
    }
  }
  EXPECT_TRUE(close_requested);

  // The game ignores the request: the window still resizes and takes keys.
  p->window.set_size(1240, 340);
  p->window.present();
  EXPECT_EQ(x.size(window), std::make_pair(1240, 340));
  EXPECT_EQ(key_downs_after("key b", 1), (std::vector<KeyDown>{{'b', "b"}}));
}

TEST_F(PlatformWindowTest, DrawingReachesTheScreen) {
  Window& w = p->window;
  EXPECT_EQ(x.pixel(window, 250, 250), rgb(menu_blue));

  // Every spoken line switches between the two sizes; keep that up for a
  // while (bench/window_size_changes times it).
  for (int i = 0; i < 20; ++i) {
    w.set_size(500, 500);
    w.fill(menu_blue);
    w.present();
    w.set_size(1240, 340);
    w.present();
  }
  EXPECT_EQ(x.size(window), std::make_pair(1240, 340));
  EXPECT_EQ(x.pixel(window, 250, 250), 0u) << "a newly sized window is black";

  w.draw_outline({100, 100, 200, 100}, red, 3);
  w.present();
  EXPECT_EQ(x.pixel(window, 100, 100), rgb(red));
  EXPECT_EQ(x.pixel(window, 102, 150), rgb(red));
  EXPECT_EQ(x.pixel(window, 103, 150), 0u) << "the border is three pixels wide";
  EXPECT_EQ(x.pixel(window, 299, 199), rgb(red));
  EXPECT_EQ(x.pixel(window, 200, 150), 0u) << "an outline is not filled";

  auto font = w.open_font((test::built_game_folder() / "data/Cascadia.ttf").string(), 40);
  EXPECT_EQ(font->render("", menu_blue)->width(), 0);
  auto image = font->render("Zestwick", menu_blue);
  const int iw = image->width(), ih = image->height();
  ASSERT_GT(iw, 100);
  ASSERT_GT(ih, 30);
  // Wider than the image: its right edge falls outside and is clipped.
  image->draw_outline({0, 0, iw + 10, ih}, white);
  w.blit(*image, 0, 1);
  w.present();
  EXPECT_EQ(x.pixel(window, 0, 1), rgb(white));
  EXPECT_EQ(x.pixel(window, iw - 1, 1), rgb(white)) << "top edge";
  EXPECT_EQ(x.pixel(window, 0, ih), rgb(white)) << "bottom edge";
  EXPECT_NE(x.pixel(window, iw - 1, 1 + ih / 2), rgb(white)) << "the right edge lies outside the image";
  const auto text = x.pixels(window, 1, 2, iw - 2, ih - 2);
  const auto solid = std::count(text.begin(), text.end(), rgb(menu_blue));
  EXPECT_GT(solid, 100) << "the letters are drawn in the text colour";
  EXPECT_EQ(x.pixel(window, iw + 20, 20), 0u) << "nothing beside the text";

  EXPECT_THROW(w.open_font("/no/such/font.ttf", 40), PlatformError);
}

// A save's name of zero-width spaces or NULs ended the game: SDL_ttf refuses
// a text of no width. What the font can draw of a text is drawn, and a text
// it draws nothing of is an empty image.
TEST_F(PlatformWindowTest, TextTheFontCannotDrawIsDrawnAsWhatItCan) {
  Window& w = p->window;
  auto font = w.open_font((test::built_game_folder() / "data/Cascadia.ttf").string(), 40);
  const int word_width = font->render("Zestwick", white)->width();
  ASSERT_GT(word_width, 100);
  std::string zero_width_spaces;
  for (int i = 0; i < 120; ++i) zero_width_spaces += "\u200B";
  const struct Case {
    const char* what;
    std::string text;
    int width;
  } cases[] = {
      {"zero-width spaces", zero_width_spaces, 0},
      {"NULs", std::string(120, '\0'), 0},
      {"a NUL before a word", std::string("\0Zestwick", 9), word_width},
      {"a word among NULs", std::string("Zest\0\0wick\0", 12), word_width},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TextImage> image;
    ASSERT_NO_THROW(image = font->render(c.text, white)) << c.what;
    EXPECT_EQ(image->width(), c.width) << c.what;
    EXPECT_GT(image->height(), 30) << c.what;
    image->draw_outline({0, 0, 200, image->height()}, white);
    EXPECT_NO_THROW(w.blit(*image, 0, 1)) << c.what;
    EXPECT_NO_THROW(w.present()) << c.what;
  }
}

// Whatever lies in the font's place is refused at once, naming the file and
// what is there: never waited on, never read without end.
TEST_F(PlatformWindowTest, WhatLiesInTheFontsPlaceIsRefusedAtOnce) {
  test::ScratchFolder folder;
  const std::string font = (folder.path() / "planted.ttf").string();
  for (const test::Planted& planted : test::planted_files()) {
    std::filesystem::remove(font);
    planted.plant(font);
    test::HangGuard guard(std::string("a font that is ") + planted.what);
    try {
      p->window.open_font(font, 40);
      ADD_FAILURE() << planted.what << " was opened as a font";
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot open the font " + font + ": " + planted.refused_because);
    }
  }
}

}  // namespace
}  // namespace zw
