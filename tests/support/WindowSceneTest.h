#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/audio/AudioClip.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/storage/TempFolders.h"
#include "scenes/Scenes.h"
#include "tests/support/SdlWindowTest.h"

// A real scene in a real SDL window on the offscreen driver: clicks go through SDL's event pump
// as a mouse would send them.
class WindowSceneTest : public SdlWindowTest {
 protected:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 360;

  WindowSceneTest() : SdlWindowTest(WIDTH, HEIGHT) {}

  void SetUp() override {
    SdlWindowTest::SetUp();
    // What the scenes store goes to folders of the test's own, never the user's.
    char pattern[] = "/tmp/workbook-window-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    folders = pattern;
    platform::testing::TempFolders::install(folders);
    platform::AudioClip::setResourcesPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    scenes::registerAll();
  }
  void TearDown() override {
    SdlWindowTest::TearDown();
    std::error_code ignored;
    if (!folders.empty()) std::filesystem::remove_all(folders, ignored);
  }

  // Loads the registered scene and runs its first frame.
  void open(const std::string& scene) {
    ASSERT_TRUE(engine->scenes().loadScene(scene)) << scene;
    engine->step();
  }

  void click(const std::string& objectName) {
    auto* target = platform::SceneObject::find(objectName);
    ASSERT_TRUE(target) << objectName;
    clickAt(target->transform().position());
  }

  std::filesystem::path folders;
};
