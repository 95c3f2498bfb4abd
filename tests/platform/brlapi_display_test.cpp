// SPDX-License-Identifier: MIT
// The braille display against a real brltty of the test's own, whose
// virtual driver shows the test what the display shows; and against servers
// that are missing, that hang up at once and that never answer.
#include <brlapi.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/real/brlapi_display.h"
#include "support/environment_variable.h"
#include "support/game_fixture.h"
#include "support/private_brltty.h"

namespace zw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr unsigned long game_window = 0x3a00007;  // any window id will do for brltty

// The display as the game holds it, with the lines it would write to the log.
struct GameBraille {
  std::vector<std::string> log;
  std::unique_ptr<real::BrailleDisplay> display = real::make_brlapi_display(
      {[] { return game_window; }, [this](const std::string& line) { log.push_back(line); }});

  // Polls as the game's keyboard loop does, until `done` or the time is up.
  bool poll_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 60s) {
    for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;) {
      display->poll();
      if (done()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return done();
  }
  // Polls for a while: time for a fault (a line that should not come) to show.
  void poll_for(std::chrono::milliseconds time) {
    poll_until([] { return false; }, time);
  }
  bool show_and_wait(const std::string& line, PrivateBrltty& brltty, const std::string& expected) {
    display->show(line);
    return poll_until([&] { return brltty.showing() == expected; });
  }
};

TEST(BrlapiDisplayTest, EachLineIsShownInTurnAndStays) {
  ScratchFolder folder;
  PrivateBrltty brltty(folder.path(), 40);
  ASSERT_TRUE(brltty.running());
  EnvironmentVariable host("BRLAPI_HOST", brltty.host());

  GameBraille game;
  const std::vector<std::string> lines = {"Press any key to start.", "It's a sunny day; \"lemonade\" & $0.25.",
                                          "Caf\u00e9 au lait?", "Thank you for playing!"};
  for (const auto& line : lines) EXPECT_TRUE(game.show_and_wait(line, brltty, line)) << line;
  game.poll_for(300ms);
  std::vector<std::string> shown = brltty.shown();
  // Before the game's first line the display shows brltty's own, which a
  // busy brltty may draw more than once.
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.front(), lines.front());
  shown.erase(shown.begin(), std::find(shown.begin(), shown.end(), lines.front()));
  EXPECT_EQ(shown, lines);
  EXPECT_THAT(game.log, IsEmpty());
}

// When the game speaks with its own voice again, the display goes back to
// brltty; the next screen-reader line takes it again.
TEST(BrlapiDisplayTest, HandingBackReturnsTheDisplayUntilTheNextLine) {
  ScratchFolder folder;
  PrivateBrltty brltty(folder.path(), 40);
  ASSERT_TRUE(brltty.running());
  EnvironmentVariable host("BRLAPI_HOST", brltty.host());

  GameBraille game;
  const std::string brlttys_own = "no screen";
  ASSERT_TRUE(game.show_and_wait("Self-voicing disabled.", brltty, "Self-voicing disabled."));
  game.display->hand_back();
  EXPECT_TRUE(game.poll_until([&] { return brltty.showing() == brlttys_own; }))
      << "the display still shows \"" << brltty.showing() << "\"";
  game.poll_for(300ms);
  EXPECT_EQ(brltty.showing(), brlttys_own) << "the game took the display again without a line";
  EXPECT_TRUE(game.show_and_wait("Self-voicing disabled.", brltty, "Self-voicing disabled."));
  EXPECT_THAT(game.log, IsEmpty());
}

TEST(BrlapiDisplayTest, PanningShowsEachPartAndOtherKeysStayWithBrltty) {
  ScratchFolder folder;
  PrivateBrltty brltty(folder.path(), 20);
  ASSERT_TRUE(brltty.running());
  EnvironmentVariable host("BRLAPI_HOST", brltty.host());
  RootClient watcher(brltty.host());
  ASSERT_TRUE(watcher.open());

  GameBraille game;
  //                       20 cells           |20 cells           |the rest
  const std::string line = "You have 12 lemons, 5 bags of sugar and 20 cups.";
  ASSERT_TRUE(game.show_and_wait(line, brltty, "You have 12 lemons,"));
  struct Step {
    const char* key;
    const char* then_shown;
  };
  const Step steps[] = {
      {"FWINRT", "5 bags of sugar and"},  // the next part
      {"FWINRT", "20 cups."},             // the last part
      {"FWINRT", "20 cups."},             // nothing past the end
      {"FWINLT", "5 bags of sugar and"},
      {"FWINLT", "You have 12 lemons,"},
      {"FWINLT", "You have 12 lemons,"},  // nothing before the start
  };
  for (const auto& step : steps) {
    brltty.press(step.key);
    EXPECT_TRUE(game.poll_until([&] { return brltty.showing() == step.then_shown; }))
        << step.key << " should show \"" << step.then_shown << "\", shows \"" << brltty.showing() << "\"";
  }
  // The panning keys were the game's; a line-down key is not.
  brltty.press("LNDN");
  EXPECT_THAT(watcher.keys(60s, 500ms), ElementsAre(std::uint64_t{BRLAPI_KEY_TYPE_CMD | BRLAPI_KEY_CMD_LNDN}));
  // A new line starts at its beginning.
  EXPECT_TRUE(game.show_and_wait("Goodbye!", brltty, "Goodbye!"));
  EXPECT_THAT(game.log, IsEmpty());
}

TEST(BrlapiDisplayTest, TheGamesEndGivesTheDisplayBack) {
  ScratchFolder folder;
  PrivateBrltty brltty(folder.path(), 40);
  ASSERT_TRUE(brltty.running());
  EnvironmentVariable host("BRLAPI_HOST", brltty.host());
  RootClient screen_reader(brltty.host());
  ASSERT_TRUE(screen_reader.open());

  auto game = std::make_unique<GameBraille>();
  ASSERT_TRUE(game->show_and_wait("See you next time.", brltty, "See you next time."));
  screen_reader.write(L"The desktop again.");
  game->poll_for(300ms);
  EXPECT_EQ(brltty.showing(), "See you next time.") << "the game holds the display while it runs";
  game.reset();
  // The server notices the closed connection in its own time; until then the
  // game's hold hides the screen reader's text, so it is written again.
  bool back = false;
  for (auto end = std::chrono::steady_clock::now() + 60s; !back && std::chrono::steady_clock::now() < end;) {
    screen_reader.write(L"The desktop again.");
    back = brltty.wait_until_showing("The desktop again.", 200ms);
  }
  EXPECT_TRUE(back);
}

TEST(BrlapiDisplayTest, ALostServerIsOneLineInTheLogAndIsFoundAgain) {
  ScratchFolder folder;
  auto brltty = std::make_unique<PrivateBrltty>(folder.path() / "first", 40);
  ASSERT_TRUE(brltty->running());
  const std::string name = brltty->host();
  EnvironmentVariable host("BRLAPI_HOST", name);

  GameBraille game;
  ASSERT_TRUE(game.show_and_wait("Before the crash.", *brltty, "Before the crash."));
  brltty->kill_now();
  for (const char* line : {"Nobody reads this.", "Nor this.", "Nor this either."}) {
    game.display->show(line);
    game.poll_for(300ms);
  }
  ASSERT_TRUE(game.poll_until([&] { return !game.log.empty(); })) << "the lost server went unnoticed";
  ASSERT_THAT(game.log, ElementsAre(HasSubstr("lost the braille display's server at " + name)));

  // A server under the same name again: at its next try (every 5 s) the
  // game finds it, and the line of the moment appears.
  brltty = std::make_unique<PrivateBrltty>(folder.path() / "second", 40, name);
  ASSERT_TRUE(brltty->running());
  game.display->show("After the restart.");
  EXPECT_TRUE(game.poll_until([&] { return brltty->showing() == "After the restart."; }));
  EXPECT_EQ(game.log.size(), 1u);
}

TEST(BrlapiDisplayTest, NoServerMeansNoBrailleAndNothingLogged) {
  EnvironmentVariable host("BRLAPI_HOST", unused_brlapi_host());
  GameBraille game;
  game.display->show("Nobody reads this.");
  game.poll_for(300ms);
  game.display->show("Nor this.");
  game.poll_for(300ms);
  EXPECT_THAT(game.log, IsEmpty());
}

// A listener under a BrlAPI host name that is no brltty: it takes each
// connection and then either hangs up at once or never says a word.
class FakeServer {
 public:
  FakeServer(const std::string& host, bool answers_with_hangup) : path_(brlapi_socket_of(host)) {
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 8) == 0;
    thread_ = std::thread([this, answers_with_hangup] {
      for (int client; (client = accept(fd_, nullptr, nullptr)) >= 0;) {
        ++accepted_;
        if (answers_with_hangup) close(client);
        else held_.push_back(client);
      }
    });
  }
  ~FakeServer() {
    shutdown(fd_, SHUT_RDWR);
    thread_.join();
    close(fd_);
    for (int c : held_) close(c);
    fs::remove(path_);
  }
  bool bound() const { return bound_; }
  int accepted() const { return accepted_; }

 private:
  fs::path path_;
  int fd_ = -1;
  bool bound_ = false;
  std::atomic<int> accepted_{0};
  std::vector<int> held_;
  std::thread thread_;
};

TEST(BrlapiDisplayTest, AServerThatHangsUpIsOneLineAndIsTriedAgainAfterFiveSeconds) {
  const std::string name = unused_brlapi_host();
  FakeServer server(name, /*answers_with_hangup=*/true);
  ASSERT_TRUE(server.bound());
  EnvironmentVariable host("BRLAPI_HOST", name);

  GameBraille game;
  // Before the first try: the game's 5 s count from a moment after this.
  const auto before_first_try = std::chrono::steady_clock::now();
  game.display->show("Nobody reads this.");
  ASSERT_TRUE(game.poll_until([&] { return !game.log.empty(); }));
  game.poll_for(2000ms);
  // A busy machine may have let 5 s go by; then a new try is allowed.
  if (std::chrono::steady_clock::now() - before_first_try < 5s) {
    EXPECT_EQ(server.accepted(), 1) << "tried again before 5 s";
  }
  game.display->show("Nor this.");
  EXPECT_TRUE(game.poll_until([&] { return server.accepted() == 2; }));
  game.poll_for(300ms);
  EXPECT_THAT(game.log, ElementsAre(HasSubstr("cannot connect to the braille display's server at " + name)));
}

TEST(BrlapiDisplayTest, AServerThatNeverAnswersIsOneLineAndTheGameGoesOn) {
  const std::string name = unused_brlapi_host();
  FakeServer server(name, /*answers_with_hangup=*/false);
  ASSERT_TRUE(server.bound());
  EnvironmentVariable host("BRLAPI_HOST", name);

  GameBraille game;
  game.display->show("Nobody reads this.");
  game.display->show("Nor this.");  // returns although the first try still waits
  EXPECT_TRUE(game.poll_until([&] { return !game.log.empty(); }));
  game.poll_for(500ms);
  EXPECT_THAT(game.log, ElementsAre(HasSubstr("did not answer within 2 s")));
  EXPECT_EQ(server.accepted(), 1);
}

}  // namespace
}  // namespace zw::test
