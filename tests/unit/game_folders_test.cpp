// SPDX-License-Identifier: MIT
// Where the game's files are: the portable game folder, or the installed
// game's system and home folders after the XDG rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <random>

#include "state/files.h"
#include "state/game_folders.h"
#include "support/build_paths.h"
#include "support/environment_variable.h"

namespace zw::test {
namespace {

namespace fs = std::filesystem;
using std::nullopt;

const fs::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

FolderFacts installed_in_usr() {
  FolderFacts f;
  f.program_folder = "/usr/games";
  f.installed_data_present = true;
  f.home = "/home/zoe";
  f.account_home = "/home/zoe-from-passwd";
  f.system_font = dejavu;
  return f;
}

TEST(ChooseFolders, HomeFoldersFollowTheXdgRules) {
  struct Case {
    const char* what;
    std::optional<std::string> home, account_home, xdg_data_home, xdg_state_home;
    fs::path saves, logs;
  };
  const Case cases[] = {
      {"nothing set: the defaults below HOME", "/home/zoe", "/home/zoe-from-passwd", nullopt, nullopt,
       "/home/zoe/.local/share/zestwick", "/home/zoe/.local/state/zestwick"},
      {"both set", "/home/zoe", nullopt, "/srv/zoe/data", "/srv/zoe/state", "/srv/zoe/data/zestwick",
       "/srv/zoe/state/zestwick"},
      {"only the data home set", "/home/zoe", nullopt, "/srv/zoe/data", nullopt, "/srv/zoe/data/zestwick",
       "/home/zoe/.local/state/zestwick"},
      {"empty counts as unset", "/home/zoe", nullopt, "", "", "/home/zoe/.local/share/zestwick",
       "/home/zoe/.local/state/zestwick"},
      {"a relative path is ignored", "/home/zoe", nullopt, "data", "./state", "/home/zoe/.local/share/zestwick",
       "/home/zoe/.local/state/zestwick"},
      {"no HOME: the user database's home", nullopt, "/home/zoe-from-passwd", nullopt, nullopt,
       "/home/zoe-from-passwd/.local/share/zestwick", "/home/zoe-from-passwd/.local/state/zestwick"},
      {"an empty HOME is no home", "", "/home/zoe-from-passwd", nullopt, nullopt,
       "/home/zoe-from-passwd/.local/share/zestwick", "/home/zoe-from-passwd/.local/state/zestwick"},
      {"a relative HOME is no home", "zoe", "/home/zoe-from-passwd", nullopt, nullopt,
       "/home/zoe-from-passwd/.local/share/zestwick", "/home/zoe-from-passwd/.local/state/zestwick"},
      {"no home at all, but both XDG folders", nullopt, nullopt, "/srv/d", "/srv/s", "/srv/d/zestwick",
       "/srv/s/zestwick"},
  };
  for (const auto& c : cases) {
    FolderFacts facts = installed_in_usr();
    facts.home = c.home;
    facts.account_home = c.account_home;
    facts.xdg_data_home = c.xdg_data_home;
    facts.xdg_state_home = c.xdg_state_home;
    GameFolders f = choose_folders(facts);
    EXPECT_EQ(f.mode, FolderMode::installed) << c.what;
    EXPECT_EQ(f.saves, c.saves) << c.what;
    EXPECT_EQ(f.logs, c.logs) << c.what;
    EXPECT_EQ(f.problem, "") << c.what;
  }
}

TEST(ChooseFolders, NoHomeAnywhereIsAProblemNotAGuess) {
  FolderFacts facts = installed_in_usr();
  facts.home = nullopt;
  facts.account_home = nullopt;
  facts.xdg_data_home = "/srv/d";  // the transcript would still have nowhere to go
  GameFolders f = choose_folders(facts);
  EXPECT_EQ(f.saves, "/srv/d/zestwick");
  EXPECT_TRUE(f.logs.empty());
  EXPECT_NE(f.problem.find("no home folder"), std::string::npos) << f.problem;
}

TEST(ChooseFolders, ReadOnlyFilesComeFromTheGameFolderOrTheInstall) {
  struct Case {
    const char* what;
    fs::path program_folder;
    bool data_writable, installed_data;
    FolderMode mode;
    fs::path sound_archive, help_page, font, icon, saves, locale;
  };
  const Case cases[] = {
      {"the built game folder, wherever it is started from", "/home/zoe/zestwick/build/game", true, false,
       FolderMode::portable, "/home/zoe/zestwick/build/game/sfx.zip", "/home/zoe/zestwick/build/game/data/help.html",
       "/home/zoe/zestwick/build/game/data/Cascadia.ttf", "/home/zoe/zestwick/build/game/data/zestwick.png", "/home/zoe/zestwick/build/game/data",
       "/home/zoe/zestwick/build/game/locale"},
      {"a game folder wins over an install beside it", "/opt/zw/games", true, true, FolderMode::portable,
       "/opt/zw/games/sfx.zip", "/opt/zw/games/data/help.html", "/opt/zw/games/data/Cascadia.ttf",
       "/opt/zw/games/data/zestwick.png", "/opt/zw/games/data", "/opt/zw/games/locale"},
      {"installed as Debian's games are", "/usr/games", false, true, FolderMode::installed,
       "/usr/share/games/zestwick/sfx.zip", "/usr/share/games/zestwick/help.html", dejavu,
       "/usr/share/icons/hicolor/64x64/apps/zestwick.png", "/home/zoe/.local/share/zestwick",
       "/usr/share/locale"},
      {"installed under another prefix", "/opt/zw/games", false, true, FolderMode::installed,
       "/opt/zw/share/games/zestwick/sfx.zip", "/opt/zw/share/games/zestwick/help.html", dejavu,
       "/opt/zw/share/icons/hicolor/64x64/apps/zestwick.png", "/home/zoe/.local/share/zestwick",
       "/opt/zw/share/locale"},
      {"a read-only game folder keeps its own files, saves go home", "/media/cd/zestwick", false, false,
       FolderMode::installed, "/media/cd/zestwick/sfx.zip", "/media/cd/zestwick/data/help.html",
       "/media/cd/zestwick/data/Cascadia.ttf", "/media/cd/zestwick/data/zestwick.png",
       "/home/zoe/.local/share/zestwick", "/media/cd/zestwick/locale"},
  };
  for (const auto& c : cases) {
    FolderFacts facts = installed_in_usr();
    facts.program_folder = c.program_folder;
    facts.data_folder_writable = c.data_writable;
    facts.installed_data_present = c.installed_data;
    GameFolders f = choose_folders(facts);
    EXPECT_EQ(f.mode, c.mode) << c.what;
    EXPECT_EQ(f.sound_archive, c.sound_archive) << c.what;
    EXPECT_EQ(f.help_page, c.help_page) << c.what;
    EXPECT_EQ(f.font, c.font) << c.what;
    EXPECT_EQ(f.icon, c.icon) << c.what;
    EXPECT_EQ(f.saves, c.saves) << c.what;
    EXPECT_EQ(f.locale, c.locale) << c.what;
    if (c.mode == FolderMode::portable) {
      EXPECT_EQ(f.logs, f.saves) << c.what;
    }
  }
}

// A fresh folder under the temporary folder, removed afterwards.
class Scratch {
 public:
  Scratch() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("zestwick-folders-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

unsigned permissions_of(const fs::path& p) {
  struct stat st{};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

GameFolders installed_below(const fs::path& home) {
  FolderFacts facts = installed_in_usr();
  facts.home = home.string();
  return choose_folders(facts);
}

TEST(MakeFolders, MakesTheHomeFoldersPrivateOnFirstUse) {
  Scratch scratch;
  GameFolders f = installed_below(scratch.path() / "zoe");
  make_folders(f);
  EXPECT_EQ(f.problem, "");
  EXPECT_EQ(f.saves, scratch.path() / "zoe/.local/share/zestwick");
  for (const fs::path& made : {scratch.path() / "zoe", scratch.path() / "zoe/.local", f.saves, f.logs}) {
    ASSERT_TRUE(fs::is_directory(made)) << made;
    EXPECT_EQ(permissions_of(made), 0700u) << made;
  }
  // A second start finds them and leaves them be.
  GameFolders again = installed_below(scratch.path() / "zoe");
  make_folders(again);
  EXPECT_EQ(again.problem, "");
  EXPECT_EQ(again.saves, f.saves);
}

TEST(MakeFolders, AnUnusableHomeStillLetsTheGameRunWithoutKeepingASave) {
  Scratch scratch;
  EnvironmentVariable tmpdir("TMPDIR", scratch.path().string());
  std::ofstream(scratch.path() / "not-a-folder") << "a file where the home folder should be";
  struct Case {
    const char* what;
    GameFolders folders;
    const char* named_in_problem;
  };
  FolderFacts homeless = installed_in_usr();
  homeless.home = nullopt;
  homeless.account_home = nullopt;
  const Case cases[] = {
      {"home is a file", installed_below(scratch.path() / "not-a-folder"), "cannot be made"},
      {"no home at all", choose_folders(homeless), "no home folder"},
  };
  for (auto c : cases) {
    make_folders(c.folders);
    EXPECT_NE(c.folders.problem.find(c.named_in_problem), std::string::npos) << c.what << ": " << c.folders.problem;
    // Everything the game writes goes to one private stand-in folder.
    EXPECT_EQ(c.folders.saves, c.folders.logs) << c.what;
    EXPECT_EQ(c.folders.saves.parent_path(), scratch.path()) << c.what;
    EXPECT_TRUE(fs::is_directory(c.folders.saves)) << c.what;
    EXPECT_EQ(permissions_of(c.folders.saves), 0700u) << c.what;
    EXPECT_NE(c.folders.problem.find(c.folders.saves.string()), std::string::npos) << c.what;
  }
}

TEST(MakeFolders, LeavesAPortableGameFolderAsItIs) {
  Scratch scratch;
  FolderFacts facts;
  facts.program_folder = scratch.path() / "game";
  facts.data_folder_writable = true;
  GameFolders f = choose_folders(facts);
  make_folders(f);
  EXPECT_EQ(f.problem, "");
  EXPECT_FALSE(fs::exists(scratch.path() / "game"));  // the game never makes its data folder
}

TEST(GameFiles, EachFileIsFoundInItsChosenFolder) {
  GameFolders f;
  f.mode = FolderMode::installed;
  f.sound_archive = "/usr/share/games/zestwick/sfx.zip";
  f.help_page = "/usr/share/games/zestwick/help.html";
  f.font = dejavu;
  f.saves = "/home/zoe/.local/share/zestwick";
  f.logs = "/home/zoe/.local/state/zestwick";
  EXPECT_EQ(data_file_path(f, save_file), "/home/zoe/.local/share/zestwick/psave");
  EXPECT_EQ(data_file_path(f, settings_file), "/home/zoe/.local/share/zestwick/dsave");
  EXPECT_EQ(data_file_path(f, transcript_file), "/home/zoe/.local/state/zestwick/text output.txt");
  EXPECT_EQ(data_file_path(f, errors_file), "/home/zoe/.local/state/zestwick/Errors.log");
  EXPECT_EQ(data_file_path(f, help_file), "/usr/share/games/zestwick/help.html");
  EXPECT_EQ(data_file_path(f, archive_file), "/usr/share/games/zestwick/sfx.zip");
  EXPECT_EQ(data_file_path(f, font_file), dejavu.string());
  // The working directory as a portable game folder (as the other tests play) holds them all.
  EXPECT_EQ(data_file_path(working_directory_folders(), save_file), fs::current_path().string() + "/data/psave");
}

TEST(LookAround, ReadsTheEnvironmentAsItIs) {
  EnvironmentVariable data("XDG_DATA_HOME", "");
  EnvironmentVariable state("XDG_STATE_HOME", "relative/state");
  EnvironmentVariable home("HOME", "/home/zoe");
  bool font_asked = false;
  FolderFacts facts = look_around([&] {
    font_asked = true;
    return dejavu;
  });
  EXPECT_EQ(facts.xdg_data_home, "");
  EXPECT_EQ(facts.xdg_state_home, "relative/state");
  EXPECT_EQ(facts.home, "/home/zoe");
  // The test program's own folder is neither a game folder nor an install.
  EXPECT_EQ(facts.program_folder, build_folder() / "tests");
  EXPECT_FALSE(facts.data_folder_writable);
  EXPECT_FALSE(font_asked);
}

TEST(HelpPageChoice, FollowsTheLanguageOfTheCatalogueWhenItsPageExists) {
  Scratch scratch;
  const fs::path english = scratch.path() / "help.html";
  for (const char* name : {"help.html", "help.es.html", "help.pt_BR.html"}) std::ofstream(scratch.path() / name);
  const std::string header_rest = "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\n";
  struct Case {
    const char* what;
    std::string header;
    fs::path page;
  };
  const Case cases[] = {
      {"no translation in effect", "", english},
      {"Spanish", "Project-Id-Version: zestwick\nLanguage: es\n" + header_rest, scratch.path() / "help.es.html"},
      {"a country's Spanish, without a page of its own", "Language: es_MX@euro\n" + header_rest,
       scratch.path() / "help.es.html"},
      {"a country's own page", "Language: pt_BR\n" + header_rest, scratch.path() / "help.pt_BR.html"},
      {"a language without a page", "Language: de\n" + header_rest, english},
      {"a header without a language", header_rest, english},
      {"another field ending in Language", "X-Language: es\n" + header_rest, english},
  };
  for (const Case& c : cases) EXPECT_EQ(help_page_in_language(english, c.header), c.page) << c.what;
}

}  // namespace
}  // namespace zw::test
