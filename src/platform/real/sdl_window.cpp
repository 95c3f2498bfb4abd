// SPDX-License-Identifier: MIT
// Drawing is plain surface work (fills and blits), which behaves the same on
// any X server, Xvfb included, and keeps what was drawn between presents.
#include "platform/real/sdl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/read_file.h"
#include "platform/real/png_file.h"

namespace zw::real {

namespace {

// A font of the system's may be large (every Chinese character), never this.
constexpr std::uint64_t largest_font = std::uint64_t{256} << 20;

Uint32 mapped(const SDL_Surface* s, Color c) { return SDL_MapRGBA(s->format, c.r, c.g, c.b, 255); }

// A rectangle's border drawn inward, `thickness` pixels wide; SDL clips
// whatever falls outside the surface.
void outline_on(SDL_Surface* s, Rect r, Color c, int thickness) {
  const Uint32 colour = mapped(s, c);
  if (thickness <= 0 || 2 * thickness >= std::min(r.w, r.h)) {
    SDL_Rect all{r.x, r.y, r.w, r.h};
    SDL_FillRect(s, &all, colour);
    return;
  }
  const SDL_Rect edges[] = {
      {r.x, r.y, r.w, thickness},                          // top
      {r.x, r.y + r.h - thickness, r.w, thickness},        // bottom
      {r.x, r.y, thickness, r.h},                          // left
      {r.x + r.w - thickness, r.y, thickness, r.h},        // right
  };
  SDL_FillRects(s, edges, 4, colour);
}

class SdlTextImage final : public TextImage {
 public:
  SdlTextImage(SDL_Surface* surface, int height) : surface_(surface), height_(surface ? surface->h : height) {}
  ~SdlTextImage() override { SDL_FreeSurface(surface_); }
  SdlTextImage(const SdlTextImage&) = delete;
  SdlTextImage& operator=(const SdlTextImage&) = delete;

  int width() const override { return surface_ ? surface_->w : 0; }
  int height() const override { return height_; }
  void draw_outline(Rect r, Color c) override {
    if (surface_) outline_on(surface_, r, c, 1);
  }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;  // null for an empty text
  int height_;
};

class SdlFont final : public Font {
 public:
  explicit SdlFont(TTF_Font* font) : font_(font) {}
  ~SdlFont() override { TTF_CloseFont(font_); }
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  std::unique_ptr<TextImage> render(const std::string& utf8, Color c) override {
    // SDL_ttf reads a C string: a NUL would cut the rest of the text off.
    std::string drawn = utf8;
    drawn.erase(std::remove(drawn.begin(), drawn.end(), '\0'), drawn.end());
    SDL_Surface* text =
        drawn.empty() ? nullptr : TTF_RenderUTF8_Blended(font_, drawn.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    // Text the font draws nothing of (zero-width characters alone, from a
    // save file or the entry box) is drawn as nothing: the line is still
    // spoken and written to the transcript.
    if (!text) return std::make_unique<SdlTextImage>(nullptr, TTF_FontHeight(font_));
    return std::make_unique<SdlTextImage>(text, text->h);
  }

 private:
  TTF_Font* font_;
};

}  // namespace

SdlWindow::~SdlWindow() {
  if (window_) SDL_DestroyWindow(window_);
}

SDL_Surface* SdlWindow::canvas() const {
  if (!window_) throw PlatformError("the window is drawn on before its size was set");
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) throw PlatformError(std::string("cannot draw on the window: ") + SDL_GetError());
  return surface;
}

unsigned long SdlWindow::x11_window_id() const {
  if (!window_) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

void SdlWindow::set_size(int w, int h) {
  if (!window_) {
    window_ = SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
    if (!window_) throw PlatformError(std::string("cannot open the game window: ") + SDL_GetError());
    show_icon();
    SDL_StartTextInput();
  } else if (w != width_ || h != height_) {
    // Only a real change: X11 waits for the server to confirm a resize.
    SDL_SetWindowSize(window_, w, h);
    // Keep it centred: grown from the small loading window's corner, the
    // wide text window would hang off the screen's edge.
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  width_ = w;
  height_ = h;
  SDL_Surface* surface = canvas();
  SDL_FillRect(surface, nullptr, mapped(surface, Color{0, 0, 0}));
}

void SdlWindow::use_icon(std::string png_path, std::function<void(const std::string&)> report) {
  icon_path_ = std::move(png_path);
  report_ = std::move(report);
}

void SdlWindow::show_icon() {
  if (icon_path_.empty()) return;
  try {
    RgbaImage icon = read_png_file(icon_path_);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw PlatformError("cannot make the window's icon of " + icon_path_ + ": " + SDL_GetError());
    SDL_SetWindowIcon(window_, surface);  // SDL keeps a copy
    SDL_FreeSurface(surface);
  } catch (const PlatformError& e) {
    // The game plays as well without its icon.
    if (report_) report_(std::string("The window shows no icon: ") + e.what());
  }
}

void SdlWindow::set_caption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (window_) SDL_SetWindowTitle(window_, caption_.c_str());
}

void SdlWindow::fill(Color c) {
  SDL_Surface* surface = canvas();
  SDL_FillRect(surface, nullptr, mapped(surface, c));
}

void SdlWindow::draw_outline(Rect r, Color c, int thickness) { outline_on(canvas(), r, c, thickness); }

void SdlWindow::blit(const TextImage& image, int x, int y) {
  const auto* text = dynamic_cast<const SdlTextImage*>(&image);
  if (!text) throw PlatformError("an image that was not rendered by the window's fonts");
  if (!text->surface()) return;
  SDL_Rect where{x, y, 0, 0};
  SDL_BlitSurface(text->surface(), nullptr, canvas(), &where);
}

void SdlWindow::present() {
  if (!window_) return;  // nothing drawn yet
  if (SDL_UpdateWindowSurface(window_) != 0) {
    throw PlatformError(std::string("cannot show the window: ") + SDL_GetError());
  }
}

std::unique_ptr<Font> SdlWindow::open_font(const std::string& path, int size) {
  // Opened as every file the game reads, then handed to SDL_ttf, which reads
  // it as it draws: nothing can take the font's place meanwhile.
  ReadFile file(path, largest_font, Links::followed);
  if (!file.is_open()) throw PlatformError("cannot open the font " + path + ": " + file.why());
  std::FILE* stream = ::fdopen(file.fd(), "rb");
  if (!stream) throw PlatformError("cannot open the font " + path + ": " + std::strerror(errno));
  file.release();  // the stream closes it now
  SDL_RWops* source = SDL_RWFromFP(stream, SDL_TRUE);
  if (!source) {
    std::fclose(stream);
    throw PlatformError("cannot open the font " + path + ": " + SDL_GetError());
  }
  // SDL_ttf closes the source when the font is closed, or at once when it fails.
  TTF_Font* font = TTF_OpenFontRW(source, 1, size);
  if (!font) throw PlatformError("cannot open the font " + path + ": " + TTF_GetError());
  return std::make_unique<SdlFont>(font);
}

}  // namespace zw::real
