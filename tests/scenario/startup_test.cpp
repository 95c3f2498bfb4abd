// SPDX-License-Identifier: MIT
// From the launch to the start menu: the loading screen, the title and the greeting.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "shell/startup.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.write("sfx.zip", ""); }

  // Plays until the game waits for a key the script does not have.
  void play_until_script_ends() { EXPECT_THROW(play_game(session), ScriptEnded); }

  // A save file holding just a name, written the way any other program would.
  void write_save_with_name(const std::string& name) {
    std::string script = "import pickle\nopen('data/psave','wb').write(pickle.dumps({'pname': '" + name +
                         "'}, protocol=3))\n";
    std::ofstream("write_save.py") << script;
    ASSERT_EQ(std::system("python3 write_save.py"), 0);
  }

  std::vector<std::string> heard_until(const std::string& last) {
    std::vector<std::string> out;
    for (const auto& line : sp.heard()) {
      out.push_back(line);
      if (line == last) break;
    }
    return out;
  }

  ScratchFolder folder;
  ScriptedPlatform sp;
  FreshSession fresh_session{sp};
  Session& session = fresh_session.session;
};

TEST_F(StartupTest, F4InTheStartMenuSaysTheFarewellAndEndsWithStatusZero) {
  sp.press(ev::space());
  sp.press(ev::key(key::f4));
  EXPECT_EQ(play_game(session), 0);
  auto heard = sp.heard();
  auto start = std::find(heard.begin(), heard.end(), "Start game");
  ASSERT_NE(start, heard.end());
  EXPECT_EQ(std::vector<std::string>(start + 1, start + 2), std::vector<std::string>{"Thank you for playing!"});
  EXPECT_EQ(heard.back(), "See you next time.");
}

TEST_F(StartupTest, FirstLaunchRunsLoadingScreenTitleAndStartMenu) {
  sp.queue_random({4});  // the loading track: sfx/r3.ogg
  sp.press(ev::space());
  play_until_script_ends();

  EXPECT_THAT(heard_until("Start game"),
              ElementsAre("Zestwick is loading, one moment please...", "Quillmoor is proud to bring you...",
                          "Zestwick", "Press any key to start.", "Please choose an option.", "Start game"));
  auto transcript = folder.transcript();
  ASSERT_FALSE(transcript.empty());
  EXPECT_EQ(transcript[0], "Zestwick is loading, one moment please...");

  // The loading window, then its music at the loading volume.
  auto captions = sp.of_kind("caption");
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions[0].text, "Zestwick 1.0.0");
  EXPECT_EQ(sp.of_kind("size")[0].x, 100);
  EXPECT_EQ(sp.of_kind("fill")[0].text, "255,0,0");
  auto loads = sp.of_kind("music_load");
  ASSERT_GE(loads.size(), 3u);
  EXPECT_EQ(loads[0].text, "sfx/r3.ogg");
  EXPECT_DOUBLE_EQ(sp.of_kind("music_volume")[0].left, 0.25);
  EXPECT_EQ(loads[1].text, "sfx/intro.ogg");
  EXPECT_DOUBLE_EQ(sp.of_kind("music_volume")[1].left, 0.125);
  EXPECT_EQ(loads[2].text, "sfx/menu.ogg");

  auto loading = sp.of_kind("speak")[0];
  EXPECT_EQ(loading.rate, 230);
  EXPECT_EQ(loading.voice, "en-us");  // three voices: the first

  // The fade, the jingle and the title's waits, in order.
  std::vector<int> sleeps;
  for (const auto& h : sp.of_kind("sleep"))
    if (h.x >= 100) sleeps.push_back(h.x);
  EXPECT_THAT(sleeps, ElementsAre(2000, 100, 5000, 6000));
  EXPECT_EQ(sp.of_kind("music_fade")[0].x, 2000);
  auto jingle = sp.of_kind("effect")[0];
  EXPECT_EQ(jingle.text, "sfx/vorp.ogg");
  EXPECT_DOUBLE_EQ(jingle.left, 0.5);
}

TEST_F(StartupTest, KeysBeforeThePromptDoNotStartTheGame) {
  sp.press_at_next_sleep({});                   // the fade
  sp.press_at_next_sleep({});                   // the 100 ms after the jingle
  sp.press_at_next_sleep({ev::letter('a')});    // during the 5000 ms wait
  sp.press_during("Press any key to start.", {ev::letter('b')});
  // No further key: the game must still be waiting at the title.
  play_until_script_ends();
  EXPECT_EQ(sp.heard().back(), "Press any key to start.");
}

TEST_F(StartupTest, LoadingVoiceRuleTakesTheLastOfTwoVoices) {
  sp.voices = {{"one", "First"}, {"two", "Second"}};
  play_until_script_ends();
  EXPECT_EQ(sp.of_kind("speak")[0].voice, "two");
}

TEST_F(StartupTest, ReturningPlayerIsGreetedByNameAfterTheTitle) {
  write_save_with_name("Zo\u00eb");
  sp.press(ev::enter());
  play_until_script_ends();
  EXPECT_THAT(heard_until("Start a new game"),
              ElementsAre("Zestwick is loading, one moment please...", "Quillmoor is proud to bring you...",
                          "Zestwick", "Press any key to start.", "Welcome back Zo\u00eb!",
                          "Please choose an option.", "Start a new game"));
}

TEST_F(StartupTest, MissingSoundEntryIsLoggedAndEndsTheProgram) {
  sp.missing_entries = {"sfx/money.ogg"};
  EXPECT_EQ(play_game(session), 1);
  EXPECT_THAT(folder.read("data/Errors.log"), HasSubstr("sfx/money.ogg"));
  EXPECT_TRUE(sp.of_kind("caption").size() == 1u);  // stopped before the title
}

TEST_F(StartupTest, MissingArchiveIsLoggedAndEndsTheProgram) {
  std::filesystem::remove("sfx.zip");
  EXPECT_EQ(play_game(session), 1);
  EXPECT_THAT(folder.read("data/Errors.log"), HasSubstr("sfx.zip"));
}

TEST_F(StartupTest, MissingDataFolderEndsTheProgramBeforeTheWindowOpens) {
  std::filesystem::remove_all("data");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(play_game(session), 1);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Errors.log"));
  EXPECT_TRUE(sp.of_kind("size").empty());
  EXPECT_FALSE(std::filesystem::exists("data"));  // the game never makes it
}

}  // namespace
}  // namespace zw::test
