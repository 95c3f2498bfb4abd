// SPDX-License-Identifier: MIT
// Help opens a local page in the desktop's browser. The browser here is a
// script that writes down the address it was given.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/real/backends.h"
#include "support/environment_variable.h"
#include "support/game_fixture.h"

namespace zw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(BrowserTest, OpensTheFileByAnAddressWithItsBlanksAndSignsEncoded) {
  ScratchFolder folder;
  fs::create_directories(folder.path() / "my games/ünïcode");
  const fs::path page = folder.path() / "my games/ünïcode/help #1?.html";
  std::ofstream(page) << "<html><body>Help</body></html>\n";

  const fs::path recorded = folder.path() / "address.txt";
  const fs::path browser = folder.path() / "browser.sh";
  std::ofstream(browser) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << recorded.string() << ".part'\n"
                         << "mv '" << recorded.string() << ".part' '" << recorded.string() << "'\n";
  fs::permissions(browser, fs::perms::owner_all);
  EnvironmentVariable browser_variable("BROWSER", browser.string());
  // No desktop files and no preferences: the desktop's opener then has no
  // other application to choose than $BROWSER.
  const std::string empty = (folder.path() / "xdg").string();
  fs::create_directories(empty);
  EnvironmentVariable data_home("XDG_DATA_HOME", empty), data_dirs("XDG_DATA_DIRS", empty),
      config_home("XDG_CONFIG_HOME", empty), config_dirs("XDG_CONFIG_DIRS", empty);

  real::make_browser()->open_file(page.string());

  // xdg-open takes one to several seconds on a busy machine.
  for (auto end = std::chrono::steady_clock::now() + 60s;
       !fs::exists(recorded) && std::chrono::steady_clock::now() < end;)
    std::this_thread::sleep_for(50ms);
  EXPECT_EQ(folder.read("address.txt"),
            "file://" + folder.path().string() + "/my%20games/%C3%BCn%C3%AFcode/help%20%231%3F.html");
}

}  // namespace
}  // namespace zw::test
