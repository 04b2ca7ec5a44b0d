// Chapter 1 from the main menu to its end, played with the mouse through a real window's event
// pump and with the movies decoded.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Folders.h"
#include "scenes/ChaptersContent.h"
#include "src/chapters/ActionList.h"
#include "src/data/SaveDataManager.h"
#include "src/games/game01/DinoMarkGame.h"
#include "src/shell/config/ProductConfig.h"
#include "src/video/FullscreenPlayer.h"
#include "tests/support/WindowSceneTest.h"

namespace {

class ChapterRoadWindow : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    platform::storage::Folders::setStreamingAssetsPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "StreamingAssets");
    // What the first scene leaves behind, without its start-up's network probes.
    platform::Engine::BuildScope build(*engine);
    auto& config = platform::SceneObject::create("CONFIG_DEBUG").addComponent<shell::ProductConfig>();
    config.SAVEFILE_FOLDER_NAME = "Workbook";
    config.SETTINGS_FILE_NAME = "settings";
    config.chapters = scenes::ChaptersContent::chapters();
    video::FullscreenPlayer::isDebug = false;
    // A visit after the first run's intro.
    data::SaveDataManager::getInstance().playedIntro(true);
  }

  static std::string scene() { return platform::SceneManager::get().activeSceneName(); }
  static std::string playing() {
    auto* p = platform::findObjectOfType<video::FullscreenPlayer>();
    return p && p->config && p->checkVideo() && p->canClick ? p->config->targetMovie : "";
  }
  // Runs frames until `done` holds, at most `frames` of them.
  bool until(const std::function<bool()>& done, int frames = 1200) {
    for (int i = 0; i < frames && !done(); ++i) engine->step();
    return done();
  }
  static Games::Game1::DinoMarkGame* game() { return platform::findObjectOfType<Games::Game1::DinoMarkGame>(); }
};

}  // namespace

TEST_F(ChapterRoadWindow, ChapterOnePlaysToItsEndWithTheMouse) {
  open("Interface");
  ASSERT_TRUE(until([] { return platform::SceneObject::find("cap1"); }));
  click("cap1");
  ASSERT_TRUE(until([] { return scene() == "Interface_Capitol"; }));
  click("Play");
  ASSERT_TRUE(until([] { return playing() == "cap1part1.mp4"; }));
  click("Skip");
  ASSERT_TRUE(until([] { return playing() == "c4i1.mp4"; }));
  click("Skip");
  ASSERT_TRUE(until([] { return scene() == "zavad4game1" && game(); }));
  for (int question = 0; question < 3; ++question) {
    // Clicks open before the first question is laid out.
    ASSERT_TRUE(until([] { return game() && game()->CanClick() && game()->MarkCount() > 0; }));
    click("Button" + std::to_string(game()->MarkCount()));
  }
  // The won outro plays to its end by itself; the last lesson follows it.
  ASSERT_TRUE(until([] { return playing() == "c4o1g.mp4"; }));
  ASSERT_TRUE(until([] { return playing() == "cap1part2.mp4"; }, 1800));
  click("Skip");
  ASSERT_TRUE(until([] { return scene() == "Interface"; }));
  EXPECT_EQ(chapters::ActionList::chapters[0].currentIndex, 3);
}
