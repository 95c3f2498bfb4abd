// SPDX-License-Identifier: MIT
// The window's icon read from its PNG file: the built icon whole, and files
// that are no icon refused with their name and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/platform.h"
#include "platform/real/png_file.h"
#include "support/build_paths.h"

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

TEST(PngFile, RefusesWhatIsNoPngNamingTheFile) {
  const std::string not_png = testing::TempDir() + "zestwick-not-a.png";
  std::ofstream(not_png) << "GIF89a, not a PNG";
  const std::string missing = testing::TempDir() + "zestwick-no-such-icon.png";
  for (const std::string& path : {not_png, missing}) {
    try {
      real::read_png_file(path);
      ADD_FAILURE() << path << " was read";
    } catch (const PlatformError& e) {
      EXPECT_THAT(e.what(), HasSubstr("the image " + path + ": ")) << path;
    }
  }
}

}  // namespace
}  // namespace zw::test
