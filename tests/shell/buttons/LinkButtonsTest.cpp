/*
 * Covers the menu buttons that lead out of the application: two open web addresses and one opens a
 * folder. Addresses are read back from the application's list of opened URLs, and the folder
 * command is captured by a replacement process launcher. The store address is assembled from
 * configurable settings, which one test changes through environment variables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/ProcessLauncher.h"
#include "platform/config/Config.h"
#include "platform/storage/Folders.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/buttons/FolderButton.h"
#include "src/shell/buttons/MenuLinks.h"
#include "src/shell/buttons/PlayStoreButton.h"
#include "src/shell/buttons/SiteButton.h"
#include "tests/shell/buttons/ButtonsFixture.h"

namespace {
using LinkButtonsTest = buttons_testing::ButtonsTest;

const std::vector<std::string>& opened() { return platform::app::Application::current().openedUrls(); }
}  // namespace

TEST_F(LinkButtonsTest, TheSiteButtonOpensItsAddressTheMakersSiteUnlessSet) {
  auto& site = spriteObject("Site").addComponent<shell::SiteButton>();
  // The default is there as soon as the component is added, and a later assignment replaces it.
  EXPECT_EQ(site.url, shell::MenuLinks::DEFAULT_SITE);
  site.url = "https://www.vyr.example/caiet";
  step();
  click({0, 0});
  EXPECT_EQ(opened(), std::vector<std::string>{"https://www.vyr.example/caiet"});
}

TEST_F(LinkButtonsTest, TheStoreButtonOpensTheMakersDeveloperPage) {
  spriteObject("Store").addComponent<shell::PlayStoreButton>();
  step();
  click({0, 0});
  // The space in the developer's name must appear as %20 for the query to stay a valid address.
  EXPECT_EQ(opened(), std::vector<std::string>{"https://play.vyr.example/store/apps/developer?id=VYR%20Edu"});
}

TEST_F(LinkButtonsTest, TheStoreAndDeveloperAreSettings) {
  using platform::config::Config;
  const std::string store = Config::environmentName(shell::MenuLinks::STORE_SETTING);
  const std::string developer = Config::environmentName(shell::MenuLinks::DEVELOPER_SETTING);
  ::setenv(store.c_str(), "https://store.test", 1);
  ::setenv(developer.c_str(), "A&B", 1);
  // Resetting makes the configuration pick up the variables just set. The second reset, after they
  // are removed, keeps these values from reaching later tests.
  Config::reset();
  const std::string page = shell::MenuLinks::developerPage();
  ::unsetenv(store.c_str());
  ::unsetenv(developer.c_str());
  platform::config::Config::reset();
  // The ampersand is escaped as %26; left bare, it would end the id after "A" and begin another
  // query parameter.
  EXPECT_EQ(page, "https://store.test/store/apps/developer?id=A%26B");
}

TEST_F(LinkButtonsTest, TheFolderButtonHidesItselfAndOpensTheFolderBesideTheDataFolder) {
  std::vector<std::vector<std::string>> launched;
  // Records the command line in place of starting a process, so the test can compare the exact
  // arguments.
  platform::app::ProcessLauncher::setLauncher([&launched](const std::vector<std::string>& arguments) {
    launched.push_back(arguments);
    return 4242;
  });
  auto& button = spriteObject("Folder").addComponent<shell::FolderButton>();
  step();
  EXPECT_FALSE(button.sceneObject().activeSelf());
  click({0, 0});
  EXPECT_TRUE(launched.empty());  // hidden, it takes no taps
  auto* pointer = button.sceneObject().getComponent<events::MouseEventSystem>();
  ASSERT_NE(pointer, nullptr);
  // The handler is called directly because the hidden button gets no mouse input. The DOWN event
  // must launch nothing, which is why a single launch is expected after both calls.
  button.doOpenFolder(&button.sceneObject(), events::MouseEventType::DOWN);
  button.doOpenFolder(&button.sceneObject(), events::MouseEventType::CLICK);
  // The ".." stays in the expected path because the strings are compared as written, not as
  // resolved paths.
  const auto folder = platform::storage::Folders::persistentDataPath() / ".." / "Resurse";
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", folder.string()}));
  EXPECT_TRUE(logged(platform::LogType::LOG, folder.string()));
}
