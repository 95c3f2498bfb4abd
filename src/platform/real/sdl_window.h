// SPDX-License-Identifier: MIT
#pragma once
// The game window, drawn in software on SDL's window surface: every drawing
// call changes the surface and present() shows it. The window is created on
// the first set_size and shown from then on.
#include <functional>
#include <string>

#include "platform/platform.h"

struct SDL_Window;
struct SDL_Surface;

namespace zw::real {

class SdlWindow final : public Window {
 public:
  SdlWindow() = default;
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void set_size(int w, int h) override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  void set_caption(const std::string& caption) override;
  void fill(Color c) override;
  void draw_outline(Rect r, Color c, int thickness) override;
  void blit(const TextImage& image, int x, int y) override;
  void present() override;
  std::unique_ptr<Font> open_font(const std::string& path, int size) override;

  // The PNG the window shows as its icon once it is made. An icon that cannot
  // be read costs a line to `report`, and the window goes without.
  void use_icon(std::string png_path, std::function<void(const std::string&)> report);

  // The SDL window, or null before the first set_size (tests read it back).
  SDL_Window* sdl_window() const { return window_; }
  // The window's id on the X server, or 0 before the first set_size or on
  // another kind of display (the braille display is held for this window).
  unsigned long x11_window_id() const;

 private:
  SDL_Surface* canvas() const;
  void show_icon();

  SDL_Window* window_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string caption_;
  std::string icon_path_;
  std::function<void(const std::string&)> report_;
};

}  // namespace zw::real
