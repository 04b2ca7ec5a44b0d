// The main menu's dialogs worked with the mouse through a real window's event pump.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Resources.h"
#include "platform/storage/Folders.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ChaptersContent.h"
#include "scenes/InterfaceDialogsContent.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/menu/MainInterface.h"
#include "tests/support/WindowSceneTest.h"

using platform::SceneObject;

namespace {

// Each test here starts from a settings file and chapter list made by SetUp, then drives the real
// menu by clicking at world points worked out from the elements' rectangles.
class MenuDialogsWindow : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    platform::storage::Folders::setStreamingAssetsPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "StreamingAssets");
    platform::Resources::setRoot(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    // The scope has to be open while the configuration object is created, and it closes at the end
    // of SetUp, before a test opens a scene.
    platform::Engine::BuildScope build(*engine);
    auto& config = SceneObject::create("CONFIG_DEBUG").addComponent<shell::ProductConfig>();
    config.SAVEFILE_FOLDER_NAME = "Workbook";
    config.SETTINGS_FILE_NAME = "settings";
    config.chapters = scenes::ChaptersContent::chapters();
  }
  void TearDown() override {
    // The save data is a singleton that would outlive the test, so it is dropped here and the next
    // test starts with a new instance.
    data::SaveDataManager::resetInstance();
    WindowSceneTest::TearDown();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step();
  }
  // The condition is asked before each frame and once more at the end, so one that already holds
  // costs no frame. With 600 frames it can be asked 601 times, so it must be free to repeat
  // without side effects.
  bool until(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) engine->step();
    return done();
  }
  // The path runs from the dialog's own transform, so equal names in two dialogs don't clash. A
  // path that isn't there throws with both names in the message.
  static SceneObject& in(const std::string& dialog, const std::string& path) {
    auto* found = SceneObject::find(dialog)->transform().find(path);
    if (!found) throw std::logic_error("no " + path + " in " + dialog);
    return found->sceneObject();
  }
  // The world point at a fraction of a UI element's rectangle.
  static platform::Vec3 pointOf(SceneObject& element, float x = 0.5f, float y = 0.5f) {
    // Corners 0 and 2 are opposite ones, so the point is interpolated between them. With x running
    // from 2 to 7, a fraction of 0.4 gives 2 + 5 * 0.4 = 4.
    const auto corners = element.getComponent<platform::RectTransform>()->worldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * x, corners[0].y + (corners[2].y - corners[0].y) * y,
            corners[0].z};
  }
  static shell::MainInterface& menu() { return *platform::findObjectOfType<shell::MainInterface>(); }
};

}  // namespace

TEST_F(MenuDialogsWindow, SettingsAndContentsOpenAndCloseWithTheMouse) {
  // Must come before the scene opens, so that the menu starts as on a later visit.
  data::SaveDataManager::getInstance().playedIntro(true);
  open("Interface");
  ASSERT_TRUE(until([] { return SceneObject::find(scenes::InterfaceDialogsContent::SETTINGS_BUTTON); }));
  // Finding the button shows just that the scene is built; the menu gets these further frames
  // before its first click.
  frames(100);

  click(scenes::InterfaceDialogsContent::SETTINGS_BUTTON);
  ASSERT_TRUE(menu().settingsCanvas->sceneObject().activeSelf());
  // One frame passes with the dialog active before any corner in it is measured.
  engine->step();
  auto& voice = in("SettingsCanvas", "Panel/VoiceRow/VoiceSlider");
  // Clicking the track at 0.4 of its width should set the value to about 0.4; the tolerance
  // accepts 0.38 to 0.42.
  clickAt(pointOf(voice, 0.4f));
  EXPECT_NEAR(voice.getComponent<platform::Slider>()->value(), 0.4f, 0.02f);
  // One press on the left arrow must land on the option that is saved as quality level 1 further
  // down.
  clickAt(pointOf(in("SettingsCanvas", "Panel/QualityRow/QualityOption/Left")));
  EXPECT_EQ(in("SettingsCanvas", "Panel/QualityRow/QualityOption/Value").getComponent<platform::Text>()->text(),
            "Medie");
  clickAt(pointOf(in("SettingsCanvas", "Panel/SettingsApply")));
  // Applying doesn't have to close the dialog in the same frame, so the test waits. The saved
  // values are read after that.
  ASSERT_TRUE(until([] { return !menu().settingsCanvas->sceneObject().activeSelf(); }));
  EXPECT_NEAR(data::SaveDataManager::getInstance().voiceVolume(), 0.4f, 0.02f);
  EXPECT_EQ(data::SaveDataManager::getInstance().QualityLevel(), 1);

  // The menu takes taps again once the dialog has gone.
  frames(3);
  click(scenes::InterfaceDialogsContent::CUPRINS_BUTTON);
  ASSERT_TRUE(menu().cuprinsCanvas->sceneObject().activeSelf());
  engine->step();
  clickAt(pointOf(in("CuprinsCanvas", "Panel/CuprinsClose")));
  // Unlike the settings, the contents must be gone right after the click, with no waiting.
  EXPECT_FALSE(menu().cuprinsCanvas->sceneObject().activeSelf());
  frames(20);
  click(scenes::InterfaceDialogsContent::CUPRINS_BUTTON);
  ASSERT_TRUE(menu().cuprinsCanvas->sceneObject().activeSelf());
  engine->step();
  // Picking a chapter from the reopened contents leaves the menu for the chapter screen.
  clickAt(pointOf(in("CuprinsCanvas", "Panel/cap2")));
  ASSERT_TRUE(until([] { return platform::SceneManager::get().activeSceneName() == "Interface_Capitol"; }));
}
