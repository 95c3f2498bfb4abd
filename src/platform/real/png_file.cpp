// SPDX-License-Identifier: MIT
#include "platform/real/png_file.h"

#include <png.h>

#include "platform/platform.h"

namespace zw::real {

RgbaImage read_png_file(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  auto failed = [&](const char* doing) {
    std::string why = image.message;
    png_image_free(&image);
    return PlatformError("cannot " + std::string(doing) + " the image " + path + ": " + why);
  };
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw failed("open");
  image.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) throw failed("read");
  return out;
}

}  // namespace zw::real
