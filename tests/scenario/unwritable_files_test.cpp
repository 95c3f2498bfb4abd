// SPDX-License-Identifier: MIT
// A transcript or an error log that cannot be written costs the player
// nothing they hear: the game plays on and says why once on standard error.
// Only a missing data folder still ends the game. Whatever lies where the
// save or the settings should be is refused with one line in the log.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "output/sounds.h"
#include "output/speech.h"
#include "screens/fresh_records.h"
#include "screens/save_progress.h"
#include "shell/diagnostics.h"
#include "shell/startup.h"
#include "support/game_fixture.h"
#include "support/planted_files.h"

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

// A link planted where the game writes one of its files, leading to a file
// of the player's, a folder or a device, or a second name of a file: nothing
// is ever written through it. The transcript and the error log refuse it and
// say why once; a save puts a new file in the link's place. The game plays on.
TEST(PlantedLinksTest, NothingIsWrittenThroughALinkWhereTheGameWritesItsFiles) {
  namespace fs = std::filesystem;
  struct Target {
    const char* what;
    const char* path;  // in the game folder, or absolute
    bool second_name;  // a hard link, else a symbolic one
  };
  const Target targets[] = {
      {"a link to a file of the player's", "notes.txt", false},
      {"a link to a folder", "a folder", false},
      {"a link to a full device", "/dev/full", false},
      {"a second name of a file of the player's", "notes.txt", true},
  };
  for (const char* file : {"data/text output.txt", "data/Errors.log", "data/psave", "data/dsave"}) {
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(file) + ": " + target.what);
      ScratchFolder folder;
      ScriptedPlatform sp;
      FreshSession fresh(sp);
      Session& session = fresh.session;
      Game game;
      folder.write("sfx.zip", "");
      load_sounds(session);
      make_fresh_records(session, game);
      folder.write("notes.txt", "the player's own notes\n");
      fs::create_directory(folder.path() / "a folder");
      const fs::path planted = folder.path() / file;
      if (target.second_name)
        fs::create_hard_link(folder.path() / target.path, planted);
      else
        fs::create_symlink(target.path, planted);

      ::testing::internal::CaptureStderr();
      open_diagnostics(session.error_log());
      speak_lines(session, "Please choose an option.");
      speak_lines(session, "Still here.");
      report_failure(session.error_log(), "the music stopped");
      save_progress(session, game);
      const std::string said = ::testing::internal::GetCapturedStderr();

      EXPECT_THAT(sp.heard(), ::testing::IsSupersetOf({"Please choose an option.", "Still here.", "Gamed Saved."}));
      EXPECT_EQ(folder.read("notes.txt"), "the player's own notes\n");
      EXPECT_TRUE(fs::is_empty(folder.path() / "a folder"));
      const std::string why = target.second_name ? "it has other names (hard links), and the game never writes "
                                                   "through one"
                                                 : "it is a link, and the game never writes through one";
      // Read only where it is the game's own file: a link to /dev/full reads without end.
      const std::string log = std::string(file) == "data/Errors.log" ? "" : folder.read("data/Errors.log");
      if (std::string(file) == "data/text output.txt") {
        const std::string told = "cannot append to " + planted.string() + ": " + why;
        EXPECT_EQ(count_of(said, told), 1) << said;
        EXPECT_EQ(count_of(log, told), 1) << log;
        EXPECT_THAT(log, HasSubstr("the music stopped"));
      } else if (std::string(file) == "data/Errors.log") {
        EXPECT_EQ(count_of(said, "cannot write " + planted.string() + ": " + why), 1) << said;
        EXPECT_THAT(said, HasSubstr("the music stopped"));
        EXPECT_THAT(folder.transcript(), ::testing::IsSupersetOf({"Please choose an option.", "Gamed Saved."}));
      } else {
        // The save's new file took the link's place.
        EXPECT_FALSE(fs::is_symlink(planted));
        EXPECT_TRUE(fs::is_regular_file(planted));
        EXPECT_EQ(fs::hard_link_count(planted), 1u);
        EXPECT_EQ(said, "");
        EXPECT_THAT(log, HasSubstr("the music stopped"));
      }
    }
  }
}

// A pipe, a folder, a device, a file of gigabytes, a link or a socket where
// the save or the settings file should be: the game reads it as no file,
// never waits on it or reads it whole, and the log says why once, however
// often the file is looked at (the loading screen and the fresh stand read
// the settings, the greeting and the start menu the save).
TEST(PlantedFilesTest, WhatLiesWhereTheGameReadsItsFilesIsRefusedOnceAndTheGamePlaysOn) {
  namespace fs = std::filesystem;
  for (const char* file : {"data/psave", "data/dsave"}) {
    for (const Planted& planted : planted_files()) {
      const std::string which = std::string(file) + ": " + planted.what;
      SCOPED_TRACE(which);
      ScratchFolder folder;
      ScriptedPlatform sp;
      FreshSession fresh(sp);
      folder.write("sfx.zip", "");
      planted.plant(folder.path() / file);
      sp.press(ev::space());  // past the title, to the start menu
      {
        HangGuard guard(which);
        EXPECT_THROW(play_game(fresh.session), ScriptEnded);
      }
      // No saved game to continue: the start menu's first entry is the plain one.
      EXPECT_THAT(sp.heard(), ::testing::IsSupersetOf({"Please choose an option.", "Start game"}));
      std::vector<std::string> lines;
      std::istringstream log(folder.read("data/Errors.log"));
      for (std::string line; std::getline(log, line);) lines.push_back(line);
      ASSERT_EQ(lines.size(), 1u) << folder.read("data/Errors.log");
      EXPECT_THAT(lines[0], HasSubstr(std::string(file) + " could not be read: "));
      EXPECT_THAT(lines[0], ::testing::EndsWith("; the game goes on as without it"));
      std::printf("[ logged   ] %s: %s\n", which.c_str(), lines[0].substr(20).c_str());
    }
  }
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
