// SPDX-License-Identifier: MIT
#include "platform/real/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "files/read_file.h"
#include "platform/platform.h"

namespace zw::real {

namespace {
// The window's icon is 64 pixels square: an image far larger than any icon
// is refused before its pixels are made room for.
constexpr std::uint64_t largest_file = std::uint64_t{16} << 20;
constexpr png_uint_32 widest = 4096;
}  // namespace

RgbaImage read_png_file(const std::string& path) {
  // Opened as every file the game reads, then handed to libpng.
  ReadFile file(path, largest_file, Links::followed);
  if (!file.is_open()) throw PlatformError("cannot open the image " + path + ": " + file.why());
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(::fdopen(file.fd(), "rb"), std::fclose);
  if (!stream) throw PlatformError("cannot open the image " + path + ": " + std::strerror(errno));
  file.release();  // the stream closes it now

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  auto failed = [&](const char* doing) {
    std::string why = image.message;
    png_image_free(&image);
    return PlatformError("cannot " + std::string(doing) + " the image " + path + ": " + why);
  };
  if (!png_image_begin_read_from_stdio(&image, stream.get())) throw failed("open");
  if (image.width > widest || image.height > widest) {
    const std::string size = std::to_string(image.width) + " by " + std::to_string(image.height);
    png_image_free(&image);
    throw PlatformError("cannot read the image " + path + ": it is " + size + " pixels, larger than any icon");
  }
  image.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) throw failed("read");
  return out;
}

}  // namespace zw::real
