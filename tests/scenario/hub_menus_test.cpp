// SPDX-License-Identifier: MIT
// The start menu, the main menu, help, credits and the farewell.
#include <algorithm>
#include <clocale>
#include <filesystem>

#include "build_settings.h"
#include "screens/fresh_records.h"
#include "input/transitions.h"
#include "shell/credits.h"
#include "shell/main_menu.h"
#include "shell/start_menu.h"
#include "business/game.h"
#include "state/save_files.h"
#include "support/build_paths.h"
#include "support/environment_variable.h"
#include "support/game_fixture.h"
#include "support/planted_files.h"
#include "text/translation.h"

namespace zw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class HubMenusTest : public GameTest {
 protected:
  // Plays the main loop until the script runs out or the program ends.
  std::optional<int> run_main_loop() {
    try {
      main_loop(session, game);
    } catch (const ScriptEnded&) {
      return std::nullopt;
    } catch (const ProgramEnds& end) {
      return end.status;
    }
  }
  std::optional<int> run_start_menu() {
    try {
      start_menu(session, game);
    } catch (const ScriptEnded&) {
      return std::nullopt;
    } catch (const ProgramEnds& end) {
      return end.status;
    }
    return -1;  // handed back
  }
  std::vector<std::string> heard_after(const std::string& line) {
    auto heard = sp.heard();
    auto it = std::find(heard.begin(), heard.end(), line);
    return it == heard.end() ? std::vector<std::string>{} : std::vector<std::string>(it + 1, heard.end());
  }
};

TEST_F(HubMenusTest, StartMenuFirstLettersWithoutASaveFile) {
  struct Case {
    char key;
    std::string first_line_after_choice;
  };
  const Case cases[] = {
      {'s', "What is your name?"},
      {'h', "displaying help in your web browser."},
      {'v', "Zestwick"},
      {'o', "Please choose an option."},
      {'q', "Thank you for playing!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    sp.record.clear();
    sp.press(ev::letter(c.key));
    run_start_menu();
    auto heard = sp.heard();
    ASSERT_GE(heard.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(heard.begin(), heard.begin() + 2),
                ElementsAre("Please choose an option.", "Start game"));
    EXPECT_EQ(heard[3], c.first_line_after_choice);
  }
}

TEST_F(HubMenusTest, StartMenuWithASaveFileOffersToContinue) {
  folder.write("data/psave", "not read by the menu itself");
  sp.press(ev::key(key::down));
  run_start_menu();
  EXPECT_THAT(sp.heard(), ElementsAre("Please choose an option.", "Start a new game", "continue a game"));
}

TEST_F(HubMenusTest, ContinueRestoresTheSavedGameAndHandsBack) {
  game.stand.name = "Zo\u00eb";
  game.stand.day = 7;
  game.stand.goal = Goal{400_dollars, 60};
  save_game(session.folders(), session.error_log(), game);
  make_fresh_records(session, game);
  sp.record.clear();
  sp.press(ev::letter('c'));
  EXPECT_EQ(run_start_menu(), -1);
  EXPECT_THAT(sp.heard(), ElementsAre("Please choose an option.", "Start a new game", "continue a game"));
  EXPECT_EQ(game.stand.name, "Zo\u00eb");
  EXPECT_EQ(game.stand.day, 7);
}

TEST_F(HubMenusTest, ADamagedSaveIsRefusedAndTheStartMenuComesBack) {
  folder.write("data/psave", "\x80\x03\x99");
  sp.press(ev::letter('c'));
  EXPECT_EQ(run_start_menu(), std::nullopt);
  EXPECT_THAT(heard_after("continue a game"),
              ElementsAre("Your saved game could not be read, so it cannot be continued.",
                          "Please choose an option.", "Start a new game"));
  EXPECT_EQ(sp.of_kind("effect")[2].text, "sfx/error.ogg");  // after menu_appear and menu_command
  EXPECT_THAT(folder.read("data/Errors.log"), ::testing::HasSubstr("psave"));
}

TEST_F(HubMenusTest, HelpFromTheStartMenuWaitsForEnterAndShowsTheMenuAgain) {
  sp.press(ev::letter('h'));
  sp.press({ev::escape(), ev::key(key::f4), ev::letter('x')});  // ignored by the help wait
  sp.press(ev::key(key::kp_enter));
  EXPECT_EQ(run_start_menu(), std::nullopt);
  auto browser = sp.of_kind("browser");
  ASSERT_EQ(browser.size(), 1u);
  EXPECT_EQ(browser[0].text, folder.path().string() + "/data/help.html");
  EXPECT_THAT(heard_after("Press ENTER, RETURN or SPACE to continue."),
              ElementsAre("Please choose an option.", "Start game"));
  // The start menu's music starts again from its beginning.
  EXPECT_EQ(sp.of_kind("music_play").size(), 2u);
}

// In Spanish, with the built Spanish catalogue: the start menu's help is
// chosen by its Spanish first letter and opens the Spanish page; a language
// without a page of its own gets the English one.
TEST_F(HubMenusTest, HelpOpensThePageOfTheLanguageInEffect) {
  folder.write("data/help.es.html", "<!doctype html><title>Ayuda de Zestwick</title>");
  struct Case {
    const char* language;
    char key;
    const char* said;
    const char* page;
  };
  for (const Case& c : {Case{"es", 'a', "Mostrando la ayuda en tu navegador.", "/data/help.es.html"},
                        Case{"en", 'h', "displaying help in your web browser.", "/data/help.html"}}) {
    sp.record.clear();
    EnvironmentVariable language("LANGUAGE", c.language);
    start_translation(built_game_folder() / "locale");
    sp.press(ev::letter(c.key));
    sp.press(ev::enter());
    EXPECT_EQ(run_start_menu(), std::nullopt) << c.language;
    stop_translation();
    std::setlocale(LC_ALL, "C");
    auto browser = sp.of_kind("browser");
    ASSERT_EQ(browser.size(), 1u) << c.language;
    EXPECT_EQ(browser[0].text, folder.path().string() + c.page);
    EXPECT_THAT(sp.heard(), Contains(std::string(c.said))) << c.language;
  }
}

TEST_F(HubMenusTest, AMissingHelpPageIsSaidAndLoggedAndNoBrowserOpens) {
  std::filesystem::remove(folder.path() / "data/help.html");
  sp.press(ev::letter('h'));
  EXPECT_EQ(run_start_menu(), std::nullopt);
  EXPECT_THAT(heard_after("help"), ElementsAre("The help page is missing, so it cannot be shown.",
                                               "Please choose an option.", "Start game"));
  EXPECT_EQ(sp.of_kind("effect")[2].text, "sfx/error.ogg");  // after menu_appear and mComm
  EXPECT_TRUE(sp.of_kind("browser").empty());
  EXPECT_THAT(folder.read("data/Errors.log"),
              ::testing::HasSubstr("the help page " + folder.path().string() + "/data/help.html is missing"));
}

// Whatever lies in the help page's place is not handed to the browser, which
// would wait on a pipe or read a device without end: it is told as a missing
// page, with one line in the log saying what is there.
TEST_F(HubMenusTest, AHelpPageThatIsNoFileIsToldAsMissingAndNoBrowserOpens) {
  const auto page = folder.path() / "data/help.html";
  for (const Planted& planted : planted_files()) {
    SCOPED_TRACE(planted.what);
    std::filesystem::remove(page);
    std::filesystem::remove(folder.path() / "data/Errors.log");
    planted.plant(page);
    sp.record.clear();
    sp.press(ev::letter('h'));
    {
      HangGuard guard(std::string("a help page that is ") + planted.what);
      EXPECT_EQ(run_start_menu(), std::nullopt);
    }
    EXPECT_THAT(heard_after("help"), ElementsAre("The help page is missing, so it cannot be shown.",
                                                 "Please choose an option.", "Start game"));
    EXPECT_TRUE(sp.of_kind("browser").empty());
    const std::string log = folder.read("data/Errors.log");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_THAT(log, ::testing::HasSubstr("the help page " + page.string() + " is not shown: "));
  }
}

TEST_F(HubMenusTest, MainMenuFirstLettersChooseTheirEntries) {
  struct Case {
    char key;
    std::string entry;
    std::string then;
    std::vector<Event> leave;  // keys that bring the activity back to the main menu
  };
  const Case cases[] = {
      {'u', "Use your tablet computer", "You activate your tablet computer.", {ev::escape()}},
      {'c', "check your inventory", "You have the following items in your inventory:", {ev::escape()}},
      {'m', "Manage Advertisements", "Check how many advertising posters I have out now", {ev::escape()}},
      {'s', "Sell Lemonade", "You have 0 lemons, 0 cups of sugar and 0 disposable cups.", {}},
      {'e', "End the day", "The day comes to a close and a new day begins.", {}},
      {'o', "Options", "Please choose an option.", {ev::enter(), ev::enter()}},  // music volume, left at once
      {'h', "Help", "displaying help in your web browser.", {ev::enter()}},
      {'q', "Quit the game", "Thank you for playing!", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    make_fresh_records(session, game);
    game.stand.name = "Al";
    sp.record.clear();
    sp.press(ev::letter(c.key));
    for (const auto& e : c.leave) sp.press(e);
    auto status = run_main_loop();
    auto heard = sp.heard();
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard[2], c.entry);
    EXPECT_EQ(heard[3], c.then);
    if (c.key == 'q') {
      EXPECT_EQ(status, 0);
    } else {
      // Back at the main menu afterwards.
      EXPECT_EQ(heard[heard.size() - 2], "Select an available option.");
    }
  }
}

TEST_F(HubMenusTest, F4InAnyListMenuSaysGoodbyeAndEndsWithStatusZero) {
  sp.press_during("Thank you for playing!", ev::space());  // skips the other two lines
  sp.press(ev::key(key::f4));
  EXPECT_EQ(run_main_loop(), 0);
  EXPECT_THAT(heard_after("Use your tablet computer"), ElementsAre("Thank you for playing!"));
  ASSERT_EQ(sp.of_kind("clipboard").size(), 1u);
  EXPECT_EQ(sp.of_kind("clipboard")[0].text, build::web_address);
  EXPECT_EQ(sp.of_kind("sleep").back().x, 1250);
  EXPECT_EQ(sp.of_kind("pause_effects").size(), 1u);
  EXPECT_EQ(sp.of_kind("music_stop").size(), 1u);
}

TEST_F(HubMenusTest, FarewellNamesTheWebAddress) {
  sp.press(ev::letter('q'));
  EXPECT_EQ(run_start_menu(), 0);
  EXPECT_THAT(heard_after("Quit"),
              ElementsAre("Thank you for playing!",
                          std::string("The address to our website has been copied to your clipboard, feel free to "
                                      "visit us at: ") +
                              build::web_address,
                          "See you next time."));
}

TEST_F(HubMenusTest, CreditsHaveFiftyTwoLinesAndAKeySkipsTheRest) {
  ASSERT_EQ(credits_list().size(), 52u);
  EXPECT_EQ(credits_list().front().written(), "Game Credits:");
  EXPECT_EQ(credits_list().back().written(), "All rights reserved.");
  sp.press_during(credits_list().front().written(), ev::space());
  sp.press(ev::space());
  play_credits(session);
  EXPECT_THAT(sp.heard(), ElementsAre("Zestwick", "Game Credits:", "Press any key to continue."));
  EXPECT_EQ(sp.music_label(), "sfx/credits.ogg");
  EXPECT_EQ(sp.record.front().kind, "stop_effects");
}

}  // namespace
}  // namespace zw::test
