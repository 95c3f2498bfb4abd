// SPDX-License-Identifier: MIT
// The help page, loaded in a real browser (headless Chromium): it loads
// without console errors, and a screen reader finds its language, title,
// headings and key tables in the rendered page. The Spanish page, made from
// the Spanish catalogue, keeps the English page's outline in its language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/build_paths.h"

namespace {

// Checks the built help page and its Spanish counterpart by searching text with regular
// expressions, not with an HTML parser. render_in_chromium runs the browser and hands back its
// exit status, DOM and log; rendered() keeps the English result so that the tests share one
// browser run. The Spanish test renders its own page and compares its headings with the shared
// result. The last test reads the source file instead, since the browser's DOM comes out with
// missing end tags supplied.
const std::filesystem::path help_page = zw::test::built_game_folder() / "data/help.html";
const std::filesystem::path spanish_help_page = zw::test::built_game_folder() / "data/help.es.html";

// A file that cannot be opened gives an empty string, so a missing file shows up only in the
// caller's checks.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tags go first, then each run of whitespace becomes one space, and only then is a single space
// cut from either end. So "\n <b>Your  goal</b> " becomes " Your goal " and then "Your goal".
// Entities such as &amp; stay as written.
std::string plain_text(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
  text = std::regex_replace(text, std::regex("\\s+"), " ");
  return std::regex_replace(text, std::regex("^ | $"), "");
}

struct Rendered {
  int status = -1;
  std::string dom, log;
};

// Chromium with a fresh profile, no network and a time limit; its DOM after
// loading the page, and its log (where console messages appear).
Rendered render_in_chromium(const std::filesystem::path& page) {
  // The process id keeps test processes running at the same time out of each other's profile and
  // output.
  const auto folder = std::filesystem::temp_directory_path() / ("zw-help-" + std::to_string(::getpid()));
  // This must come before the command: the shell opens dom.html and log.txt in this folder before
  // the browser starts.
  std::filesystem::create_directories(folder / "profile");
  const std::string command =
      "timeout 120 /usr/bin/chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync --enable-logging=stderr --v=0 "
      "--user-data-dir='" + (folder / "profile").string() + "' --dump-dom 'file://" + page.string() + "' > '" +
      (folder / "dom.html").string() + "' 2> '" + (folder / "log.txt").string() + "'";
  Rendered r;
  // This is a wait status, not a plain exit code: only 0 means success, and a run ended by
  // `timeout` (exit code 124) appears as 31744.
  r.status = std::system(command.c_str());
  r.dom = read_file(folder / "dom.html");
  r.log = read_file(folder / "log.txt");
  // Both files are already in memory, and removing the folder gives the next render in this
  // process a fresh profile.
  std::filesystem::remove_all(folder);
  return r;
}

// The first caller starts the browser, whichever test that is. A failed render is kept too, not
// tried again.
const Rendered& rendered() {
  static const Rendered r = render_in_chromium(help_page);
  return r;
}

// Each heading's level, in order.
std::string heading_levels(const std::string& dom) {
  // The digits are joined without the heading text, so pages in different languages can be
  // compared.
  const std::regex heading("<h([1-4])[^>]*>");
  std::string levels;
  for (auto it = std::sregex_iterator(dom.begin(), dom.end(), heading); it != std::sregex_iterator(); ++it)
    levels += (*it)[1].str();
  return levels;
}

TEST(HelpPage, LoadsInTheBrowserWithoutConsoleErrors) {
  ASSERT_TRUE(std::filesystem::exists(help_page)) << help_page;
  const Rendered& r = rendered();
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_NE(r.dom.find("<html lang=\"en\""), std::string::npos) << "no language for the screen reader";
  EXPECT_NE(r.dom.find("<title>Zestwick help</title>"), std::string::npos);
  for (const std::string& line : {std::string(":CONSOLE"), std::string("Uncaught")})
    EXPECT_EQ(r.log.find(line), std::string::npos) << r.log;
}

TEST(HelpPage, HeadingsOutlineEveryTopicInOrder) {
  // [\s\S] also crosses line breaks, and \1 ends the match at an end tag of the same level.
  const std::regex heading("<h([1-4])[^>]*>([\\s\\S]*?)</h\\1>");
  std::vector<std::string> outline;
  const std::string& dom = rendered().dom;
  for (auto it = std::sregex_iterator(dom.begin(), dom.end(), heading); it != std::sregex_iterator(); ++it)
    outline.push_back((*it)[1].str() + " " + plain_text((*it)[2].str()));
  const std::vector<std::string> expected = {
      "1 Zestwick help", "2 Contents", "2 Starting the game", "2 Keys", "3 In every list menu",
      "3 In the entry box", "2 How a day works", "3 Your tablet: weather, bank and local events",
      "3 Buying supplies", "3 Selling lemonade", "4 Recipe and price", "3 Advertising posters", "3 Inventory",
      "3 The end of the day", "2 Your goal", "2 Options", "2 Saving and continuing",
      "2 Tips for each difficulty level", "3 Easy", "3 Challenging", "3 Difficult"};
  EXPECT_EQ(outline, expected);
}

TEST(HelpPage, KeyTablesNameEveryKey) {
  const std::string& dom = rendered().dom;
  struct Table {
    const char* id;
    std::vector<const char*> keys;
  };
  for (const Table& t : {Table{"key-table", {"Down arrow", "Up arrow", "Enter", "Space", "R", "Escape", "F4"}},
                         Table{"entry-key-table", {"Enter", "Backspace", "Escape", "F1", "F2"}}}) {
    std::smatch m;
    // The id must be the start tag's only attribute, or the table counts as missing.
    const std::regex table(std::string("<table id=\"") + t.id + "\">([\\s\\S]*?)</table>");
    ASSERT_TRUE(std::regex_search(dom, m, table)) << t.id << " is missing";
    const std::string body = m[1].str();
    EXPECT_NE(body.find("<th scope=\"col\">Key</th>"), std::string::npos) << t.id << " has no header row";
    // Only absent keys fail the test; repeated or additional ones are accepted.
    std::set<std::string> named;
    const std::regex kbd("<kbd>([^<]*)</kbd>");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kbd); it != std::sregex_iterator(); ++it)
      named.insert((*it)[1].str());
    for (const char* key : t.keys) EXPECT_TRUE(named.count(key)) << t.id << " does not name " << key;
  }
}

TEST(HelpPage, SpanishPageKeepsTheOutlineInSpanish) {
  ASSERT_TRUE(std::filesystem::exists(spanish_help_page)) << spanish_help_page;
  const Rendered spanish = render_in_chromium(spanish_help_page);
  ASSERT_EQ(spanish.status, 0) << spanish.log;
  EXPECT_NE(spanish.dom.find("<html lang=\"es\""), std::string::npos) << "the screen reader would read it as English";
  EXPECT_NE(spanish.dom.find("<title>Ayuda de Zestwick</title>"), std::string::npos);
  // For the outline expected above, both strings are "122233233343332222333".
  EXPECT_EQ(heading_levels(spanish.dom), heading_levels(rendered().dom));
  for (const char* table : {"<table id=\"key-table\">", "<table id=\"entry-key-table\">"})
    EXPECT_NE(spanish.dom.find(table), std::string::npos) << table;
  EXPECT_NE(spanish.dom.find("<kbd>Flecha abajo</kbd>"), std::string::npos) << "the keys are named in English";
  EXPECT_EQ(spanish.dom.find("How a day works"), std::string::npos) << "a heading is left in English";
  for (const std::string& line : {std::string(":CONSOLE"), std::string("Uncaught")})
    EXPECT_EQ(spanish.log.find(line), std::string::npos) << spanish.log;
}

TEST(HelpPage, SourceClosesEveryElementItOpens) {
  // The browser forgives a missing end tag; a screen reader's view of the
  // page may not. Every element other than the void ones is closed, in order.
  const std::string source = read_file(help_page);
  // These take no end tag, so pushing them would leave them on the stack for good. A void element
  // used in the page must be listed here.
  const std::set<std::string> empty_elements = {"meta", "br", "img", "link", "input", "hr"};
  // A name must start with a letter, which passes over the doctype and the opening of a comment.
  const std::regex tag("<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*>");
  // A stack with the innermost open element last. For <p><kbd></p> it holds p and kbd when </p>
  // arrives, and the mismatch with kbd fails the test.
  std::vector<std::string> open;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[2].str();
    if (empty_elements.count(name)) continue;
    if ((*it)[1].str().empty()) {
      open.push_back(name);
    } else {
      // This has to stop the test, because back() on an empty vector is undefined.
      ASSERT_FALSE(open.empty()) << "</" << name << "> closes nothing";
      ASSERT_EQ(open.back(), name) << "</" << name << "> closes <" << open.back() << ">";
      open.pop_back();
    }
  }
  EXPECT_TRUE(open.empty()) << "<" << (open.empty() ? "" : open.back()) << "> is never closed";
}

}  // namespace
