// SPDX-License-Identifier: MIT
// Opens a local file in the desktop's browser. SDL hands a file:// address to
// the desktop's opener (xdg-open here) in a process of its own and returns at
// once; whether a browser appeared is not known and not looked at.
#include <SDL.h>

#include "platform/real/backends.h"

namespace zw::real {

namespace {

// A path made fit for a URL: letters, digits, "-._~" and "/" stand as they
// are; every other byte (blanks, "%", "#", "?", each byte of a non-ASCII
// letter) becomes %XX.
std::string file_url(const std::string& absolute_path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : absolute_path) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 0xF];
    }
  }
  return url;
}

class DesktopBrowser final : public Browser {
 public:
  void open_file(const std::string& absolute_path) override {
    SDL_OpenURL(file_url(absolute_path).c_str());  // the outcome is not looked at
  }
};

}  // namespace

std::unique_ptr<Browser> make_browser() { return std::make_unique<DesktopBrowser>(); }

}  // namespace zw::real
