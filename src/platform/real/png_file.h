// SPDX-License-Identifier: MIT
#pragma once
// Reads a PNG file whole, as 8-bit RGBA pixels (libpng's simplified reader).
#include <cstdint>
#include <string>
#include <vector>

namespace zw::real {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel, no padding
};

// Throws PlatformError naming the file and what is wrong with it.
RgbaImage read_png_file(const std::string& path);

}  // namespace zw::real
