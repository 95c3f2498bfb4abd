// SPDX-License-Identifier: MIT
// The screen-reader channel against a private speech-dispatcher whose only
// voice appends every text it is given to a file, against servers that take
// the connection and then keep quiet, and against an address where nothing
// listens.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "platform/real/backends.h"
#include "platform/real/speech_and_braille.h"
#include "support/environment_variable.h"
#include "support/game_fixture.h"
#include "support/mute_speech_server.h"
#include "support/private_brltty.h"
#include "support/slow_speech_server.h"

namespace zw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// speech-dispatcher on a socket of its own in the given folder; its one
// output module appends each text it should speak as a line of said.txt.
class PrivateSpeechServer {
 public:
  explicit PrivateSpeechServer(const fs::path& dir) : dir_(dir) {
    fs::create_directories(dir / "conf/modules");
    fs::create_directories(dir / "log");
    std::ofstream(dir / "conf/speechd.conf") << "AudioOutputMethod \"alsa\"\n"
                                                "AudioALSADevice \"null\"\n"
                                                "AddModule \"textlog\" \"sd_generic\" \"textlog.conf\"\n"
                                                "DefaultModule textlog\n";
    // The module runs this line through the shell, putting the text in
    // place of $DATA with its own quotes made safe for single quotes.
    std::ofstream(dir / "conf/modules/textlog.conf")
        << "GenericExecuteSynth \"echo \\'$DATA\\' >> \\'" << said_file().string() << "\\'\"\n"
        << "AddVoice \"en\" \"MALE1\" \"en\"\n";

    std::string conf = (dir / "conf").string(), sock = socket().string(), log = (dir / "log").string();
    // A pid file of its own too: with the user's one, a second server
    // started while another test's runs refuses to start.
    std::string pid_file = (dir / "speechd.pid").string();
    const char* argv[] = {"speech-dispatcher", "-s", "-C", conf.c_str(), "-c", "unix_socket", "-S", sock.c_str(),
                          "-L", log.c_str(), "-P", pid_file.c_str(), "-t", "0", nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes takes its server with it
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execvp(argv[0], const_cast<char**>(argv));
      _exit(127);
    }
    if (pid_ < 0) pid_ = 0;
    // A loaded machine (the sanitizers and the package test beside it) may take seconds.
    for (auto end = std::chrono::steady_clock::now() + 60s;
         pid_ && !fs::exists(socket()) && std::chrono::steady_clock::now() < end;)
      std::this_thread::sleep_for(50ms);
  }

  ~PrivateSpeechServer() { stop(); }

  bool running() const { return pid_ != 0 && fs::exists(socket()); }
  fs::path socket() const { return dir_ / "speechd.sock"; }
  fs::path said_file() const { return dir_ / "said.txt"; }

  // Stops the server by its id: SIGTERM, then SIGKILL when it lingers.
  void stop() {
    if (!pid_) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 60; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        break;
      }
      std::this_thread::sleep_for(50ms);
    }
    if (pid_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
    fs::remove(socket());
  }

  // The lines said so far, waiting up to a minute for at least `count`.
  std::vector<std::string> said(std::size_t count) const {
    std::vector<std::string> lines;
    for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
      lines.clear();
      std::ifstream in(said_file());
      // Lines that piled up reach the server as one text of several lines,
      // which it passes on with CR LF between them.
      for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
      }
      if (lines.size() >= count) break;
      std::this_thread::sleep_for(50ms);
    }
    return lines;
  }

 private:
  fs::path dir_;
  pid_t pid_ = 0;
};

TEST(SpeechdReaderTest, LinesArriveWholeAndInTheOrderSent) {
  ScratchFolder folder;
  PrivateSpeechServer server(folder.path());
  ASSERT_TRUE(server.running());
  EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + server.socket().string());

  const std::vector<std::string> lines = {
      "Thank you for playing!",
      "It's a  sunny day; a glass costs $0.25 & \"more\".",
      "See you next time.",
  };
  auto reader = real::make_speechd_reader();
  for (const auto& line : lines) reader->say(line, line);
  EXPECT_EQ(server.said(lines.size()), lines);
}

TEST(SpeechdReaderTest, ReconnectsWhenTheServerComesBack) {
  ScratchFolder folder;
  auto server = std::make_unique<PrivateSpeechServer>(folder.path());
  ASSERT_TRUE(server->running());
  EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + server->socket().string());

  auto reader = real::make_speechd_reader();
  reader->say("Before the restart.", "Before the restart.");
  ASSERT_EQ(server->said(1).size(), 1u);
  server.reset();  // the connection breaks; a write to it would raise SIGPIPE
  server = std::make_unique<PrivateSpeechServer>(folder.path());
  ASSERT_TRUE(server->running());
  reader->say("After the restart.", "After the restart.");
  EXPECT_EQ(server->said(2), (std::vector<std::string>{"Before the restart.", "After the restart."}));
}

TEST(SpeechdReaderTest, NoServerMeansSilenceAndNoServerIsStarted) {
  ScratchFolder folder;
  EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + (folder.path() / "nobody.sock").string());
  // Were a server started on demand, libspeechd would run this command.
  fs::path started = folder.path() / "started";
  fs::path command = folder.path() / "start-server";
  std::ofstream(command) << "#!/bin/sh\ntouch '" << started.string() << "'\nexit 1\n";
  fs::permissions(command, fs::perms::owner_all);
  EnvironmentVariable spawn_command("SPEECHD_CMD", command.string());

  auto reader = real::make_speechd_reader();
  reader->say("Nobody hears this.", "Nobody hears this.");
  reader->say("Nor this.", "Nor this.");
  // Closing waits until the lines have been handed over or the server found
  // missing: by then the game has looked for it.
  reader.reset();
  EXPECT_FALSE(fs::exists(started));
}

// Runs the calls on a thread of their own; whether they came back within half
// a minute (else the game would be frozen). How long they take is the
// benchmarks' business (bench/quiet_speech_server, bench/slow_speech_server).
template <class Calls>
bool comes_back(Calls calls) {
  auto done = std::async(std::launch::async, calls);
  if (done.wait_for(30s) != std::future_status::ready) {
    done.wait();  // a frozen call: wait it out all the same, the test has failed
    return false;
  }
  return true;
}

// Whether every say() of the lines came back.
bool every_say_comes_back(ScreenReader& reader, const std::vector<std::string>& lines) {
  return std::all_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return comes_back([&] { reader.say(line, line); }); });
}

// Says `line` every 100 ms until the log has a line, for up to a minute: the
// lines that wait for a quiet server go stale by the game's own clock, and
// the log hears of it at the next line said.
void say_until_logged(ScreenReader& reader, const std::vector<std::string>& logged, const std::string& line) {
  for (auto end = std::chrono::steady_clock::now() + 60s; logged.empty() && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(100ms);
    reader.say(line, line);
  }
}

TEST(SpeechdReaderTest, ASlowServerGetsEveryLineInOrderWhileTheGamePlaysOn) {
  for (auto per_reply : {100ms, 500ms}) {
    SCOPED_TRACE(std::to_string(per_reply.count()) + " ms per reply");
    ScratchFolder folder;
    SlowSpeechServer server(folder.path() / "slow.sock", per_reply);
    ASSERT_TRUE(server.listening());
    EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + (folder.path() / "slow.sock").string());

    const std::vector<std::string> lines = {"Please choose an option.", "Start game", "Continue game",
                                            ".a line that starts with a point", "Quit"};
    auto reader = real::make_speechd_reader();
    // Every line is handed over while the server holds back every answer: a
    // say() that waited for one would not come back, or only once the game
    // had given the server up (it gives a server 20 s, then hangs up).
    server.hold_replies();
    ASSERT_TRUE(every_say_comes_back(*reader, lines)) << "the game waited for the server";
    EXPECT_EQ(server.hang_ups(), 0) << "a line waited until the game gave the server up";
    server.release_replies();
    EXPECT_EQ(server.said(lines.size(), 60s), lines);
  }
}

TEST(SpeechdReaderTest, TheLastLinesStillReachTheServerWhenTheGameCloses) {
  ScratchFolder folder;
  SlowSpeechServer server(folder.path() / "slow.sock", 120ms);
  ASSERT_TRUE(server.listening());
  EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + (folder.path() / "slow.sock").string());
  const std::vector<std::string> farewell = {"Thank you for playing!", "See you next time."};
  {
    auto reader = real::make_speechd_reader();
    for (const auto& line : farewell) reader->say(line, line);
  }
  EXPECT_EQ(server.said(), farewell);
}

TEST(SpeechdReaderTest, AServerThatKeepsQuietCostsTheGameNothing) {
  for (auto answers : {MuteSpeechServer::Answers::nothing, MuteSpeechServer::Answers::set_up_only}) {
    SCOPED_TRACE(answers == MuteSpeechServer::Answers::nothing ? "answers nothing" : "answers the set-up only");
    ScratchFolder folder;
    MuteSpeechServer server(folder.path() / "mute.sock", answers);
    ASSERT_TRUE(server.listening());
    EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + (folder.path() / "mute.sock").string());

    std::vector<std::string> logged;
    auto reader = real::make_speechd_reader([&](const std::string& line) { logged.push_back(line); });
    ASSERT_TRUE(every_say_comes_back(*reader, std::vector<std::string>(21, "Please choose an option.")))
        << "the game froze on a server that does not answer";
    // The game gives a server 20 s to answer before it hangs up; it has not
    // hung up yet, so no say() waited for that.
    EXPECT_EQ(server.hang_ups(), 0) << "a line waited until the game gave the server up";
    // A line that waits behind the unanswered one is dropped once stale, and
    // the log says so once, as for a server that answers wrongly.
    reader->say("Still waiting.", "Still waiting.");
    say_until_logged(*reader, logged, "Long after.");
    reader->say("Longer after.", "Longer after.");
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("dropped")));
    // Every line went to the one connection, still waiting.
    EXPECT_EQ(server.connections(), 1);
    ASSERT_TRUE(comes_back([&] { reader.reset(); })) << "closing froze on a server that does not answer";
  }
}

// The commands that set a connection up before its first text, from each
// SPEAK back to the one before (or to the start).
std::vector<std::vector<std::string>> set_ups(const std::vector<std::string>& commands) {
  std::vector<std::vector<std::string>> out(1);
  for (const auto& c : commands) {
    if (c == "SPEAK") {
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  out.pop_back();  // after the last text
  return out;
}

// A translated game tells the screen reader its language, on every
// connection, before the first text; the game's own English tells nothing.
TEST(SpeechdReaderTest, TheServerIsToldTheLanguageBeforeTheFirstTextOfEachConnection) {
  struct Case {
    std::string language;
    std::vector<std::string> told;  // the LANGUAGE commands before the first text
  };
  for (const Case& c : {Case{"es", {"SET SELF LANGUAGE es"}}, Case{"", {}}}) {
    SCOPED_TRACE("language \"" + c.language + "\"");
    ScratchFolder folder;
    const fs::path socket = folder.path() / "slow.sock";
    EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + socket.string());
    auto server = std::make_unique<SlowSpeechServer>(socket, 0ms);
    ASSERT_TRUE(server->listening());
    auto reader = real::make_speechd_reader();
    if (!c.language.empty()) reader->set_language(c.language);
    reader->say("Hola.", "Hola.");
    reader->say("Elige una opción.", "Elige una opción.");
    ASSERT_EQ(server->said(2, 60s), (std::vector<std::string>{"Hola.", "Elige una opción."}));

    auto languages_in = [](const std::vector<std::string>& commands) {
      std::vector<std::string> found;
      for (const auto& command : commands)
        if (command.starts_with("SET SELF LANGUAGE")) found.push_back(command);
      return found;
    };
    auto first = set_ups(server->commands());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(languages_in(first[0]), c.told);
    // Told once: the second text goes without it.
    EXPECT_EQ(languages_in(server->commands()), c.told);

    // A new server, a new connection: told again.
    server.reset();
    server = std::make_unique<SlowSpeechServer>(socket, 0ms);
    ASSERT_TRUE(server->listening());
    reader->say("Otra vez.", "Otra vez.");
    ASSERT_EQ(server->said(1, 60s), std::vector<std::string>{"Otra vez."});
    auto again = set_ups(server->commands());
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(languages_in(again[0]), c.told);
  }
}

// The reader as the game assembles it, speech and braille together, passes
// the language on: the server hears it before the first Spanish text, and
// the braille display shows the text as it stands.
TEST(SpeechdReaderTest, TheAssembledReaderTellsTheServerTheLanguageBeforeTheFirstText) {
  ScratchFolder folder;
  PrivateBrltty brltty(folder.path() / "brltty", 40);
  ASSERT_TRUE(brltty.running());
  EnvironmentVariable host("BRLAPI_HOST", brltty.host());
  const fs::path socket = folder.path() / "slow.sock";
  EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + socket.string());
  SlowSpeechServer server(socket, 0ms);
  ASSERT_TRUE(server.listening());

  // Any window id will do for brltty.
  real::SpeechAndBraille reader(real::make_speechd_reader(),
                                real::make_brlapi_display({[] { return 0x3a00007UL; }, [](const std::string&) {}}));
  reader.set_language("es");
  reader.say("Pulsa cualquier tecla.", "Pulsa cualquier tecla.");
  ASSERT_EQ(server.said(1, 60s), std::vector<std::string>{"Pulsa cualquier tecla."});
  const auto first = set_ups(server.commands());
  ASSERT_FALSE(first.empty());
  EXPECT_NE(std::find(first[0].begin(), first[0].end(), "SET SELF LANGUAGE es"), first[0].end());

  for (auto end = std::chrono::steady_clock::now() + 30s;
       std::chrono::steady_clock::now() < end && brltty.showing() != "Pulsa cualquier tecla.";) {
    reader.braille().poll();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(brltty.showing(), "Pulsa cualquier tecla.");
}

// speech-dispatcher itself takes the language: the lines still arrive.
TEST(SpeechdReaderTest, ARealServerTakesTheLanguageAndSpeaksOn) {
  ScratchFolder folder;
  PrivateSpeechServer server(folder.path());
  ASSERT_TRUE(server.running());
  EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + server.socket().string());
  auto reader = real::make_speechd_reader();
  reader->set_language("es");
  reader->say("Gracias por jugar.", "Gracias por jugar.");
  EXPECT_EQ(server.said(1), std::vector<std::string>{"Gracias por jugar."});
}

// While the server keeps quiet, what waits longer than a few seconds is
// dropped, with one line in the log; a server that comes back is found again.
TEST(SpeechdReaderTest, AServerThatFallsQuietMidGameLosesOnlyStaleLinesAndIsFoundAgain) {
  ScratchFolder folder;
  auto server = std::make_unique<PrivateSpeechServer>(folder.path());
  ASSERT_TRUE(server->running());
  EnvironmentVariable address("SPEECHD_ADDRESS", "unix_socket:" + server->socket().string());

  std::vector<std::string> logged;
  auto reader = real::make_speechd_reader([&](const std::string& line) { logged.push_back(line); });
  reader->say("Before it hangs.", "Before it hangs.");
  ASSERT_EQ(server->said(1).size(), 1u);
  server->stop();
  {
    // In its place, one that takes the connection and never answers.
    MuteSpeechServer mute(server->socket(), MuteSpeechServer::Answers::nothing);
    ASSERT_TRUE(mute.listening());
    ASSERT_TRUE(every_say_comes_back(*reader, {"While it hangs.", "Still hanging."}))
        << "the game froze on a server that does not answer";
    EXPECT_EQ(mute.hang_ups(), 0) << "a line waited until the game gave the server up";
    say_until_logged(*reader, logged, "Long after.");
  }
  // Gone altogether for longer than a line stays fresh (5 s): what waited is
  // stale by the time it is back. A busy machine only makes the gap longer.
  std::this_thread::sleep_for(6s);
  server = std::make_unique<PrivateSpeechServer>(folder.path());
  ASSERT_TRUE(server->running());
  reader->say("After it recovered.", "After it recovered.");
  EXPECT_EQ(server->said(2), (std::vector<std::string>{"Before it hangs.", "After it recovered."}));
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_THAT(logged[0], testing::HasSubstr("dropped"));
}

}  // namespace
}  // namespace zw::test
