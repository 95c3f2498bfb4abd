// SPDX-License-Identifier: MIT
// A transcript or an error log that cannot be written costs the player
// nothing they hear: the game plays on and says why once on standard error.
// Only a missing data folder still ends the game.
#include <filesystem>
#include <stdexcept>

#include "output/speech.h"
#include "shell/diagnostics.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class UnwritableFilesTest : public GameTest {};

TEST_F(UnwritableFilesTest, TheGamePlaysOnAndSaysWhyOnceOnStandardError) {
  // A folder where each file should be: opening it to append fails as a
  // read-only folder would, whoever runs the test.
  std::filesystem::create_directory(folder.path() / "data/text output.txt");
  std::filesystem::create_directory(folder.path() / "data/Errors.log");
  ::testing::internal::CaptureStderr();
  open_diagnostics(session.error_log());
  speak_lines(session, Lines{"Quillmoor is proud to bring you...", "Zestwick"});
  speak_lines(session, "Please choose an option.");
  report_failure(session.error_log(), "the music stopped");
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(sp.heard(), ElementsAre("Quillmoor is proud to bring you...", "Zestwick", "Please choose an option."));
  EXPECT_EQ(count_of(said, "cannot write " + folder.path().string() + "/data/Errors.log: Is a directory"), 1) << said;
  EXPECT_EQ(count_of(said, "cannot append to " + folder.path().string() + "/data/text output.txt: Is a directory"), 1)
      << said;
  EXPECT_THAT(said, HasSubstr("the music stopped"));
}

TEST_F(UnwritableFilesTest, AMissingDataFolderStillEndsTheGameWithTheSystemsReason) {
  std::filesystem::remove_all(folder.path() / "data");
  try {
    open_diagnostics(session.error_log());
    FAIL() << "the game started without its data folder";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("/data/Errors.log for appending: No such file or directory"));
    EXPECT_THAT(e.what(), HasSubstr("the game folder needs its data folder"));
  }
}

}  // namespace
}  // namespace zw::test
