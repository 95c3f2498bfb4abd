// SPDX-License-Identifier: MIT
// The window's icon read from its PNG file: the built icon whole, and files
// that are no icon refused with their name and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/platform.h"
#include "platform/real/png_file.h"
#include "support/build_paths.h"
#include "support/game_fixture.h"
#include "support/planted_files.h"

namespace zw::test {
namespace {

using ::testing::HasSubstr;

TEST(PngFile, ReadsTheGameFoldersIconAsRgba) {
  real::RgbaImage icon = real::read_png_file((built_game_folder() / "data/zestwick.png").string());
  EXPECT_EQ(icon.width, 64);
  EXPECT_EQ(icon.height, 64);
  ASSERT_EQ(icon.pixels.size(), 64u * 64u * 4u);
  // The corners lie outside the rounded square: see-through. The middle of
  // the glass is not.
  EXPECT_EQ(icon.pixels[3], 0);
  EXPECT_EQ(icon.pixels[(32 * 64 + 32) * 4 + 3], 255);
}

// A PNG chunk: its length, type and data, and the CRC-32 of type and data.
std::string chunk(const std::string& type, const std::string& data) {
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  std::uint32_t crc = 0xFFFFFFFF;
  for (char c : type + data) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(~crc);
}

TEST(PngFile, RefusesWhatIsNoPngNamingTheFile) {
  const std::string not_png = testing::TempDir() + "zestwick-not-a.png";
  std::ofstream(not_png) << "GIF89a, not a PNG";
  const std::string missing = testing::TempDir() + "zestwick-no-such-icon.png";
  // A header that asks for 100000 by 100000 pixels: 40 GB to make room for.
  const std::string vast = testing::TempDir() + "zestwick-vast.png";
  std::ofstream(vast, std::ios::binary)
      << "\x89PNG\r\n\x1a\n" + chunk("IHDR", std::string("\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 13)) +
             chunk("IDAT", "") + chunk("IEND", "");
  const std::pair<std::string, std::string> cases[] = {
      {not_png, ""}, {missing, ""}, {vast, "it is 100000 by 100000 pixels, larger than any icon"}};
  for (const auto& [path, why] : cases) {
    try {
      real::read_png_file(path);
      ADD_FAILURE() << path << " was read";
    } catch (const PlatformError& e) {
      EXPECT_THAT(e.what(), HasSubstr("the image " + path + ": " + why)) << path;
    }
  }
  // Whatever may lie in the icon's place is refused at once, never waited
  // on or read without end.
  ScratchFolder folder;
  const std::string planted_path = (folder.path() / "planted.png").string();
  for (const Planted& planted : planted_files()) {
    std::filesystem::remove(planted_path);
    planted.plant(planted_path);
    HangGuard guard(std::string("an icon that is ") + planted.what);
    try {
      real::read_png_file(planted_path);
      ADD_FAILURE() << planted.what << " was read";
    } catch (const PlatformError& e) {
      EXPECT_EQ(e.what(), "cannot open the image " + planted_path + ": " + planted.refused_because);
    }
  }
}

}  // namespace
}  // namespace zw::test
