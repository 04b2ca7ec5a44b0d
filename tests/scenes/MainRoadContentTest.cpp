/*
 * Checks set-up that the app's scenes share: the movie player, the sorting layers, the grayscale
 * shader and the product configuration. Two of the tests build their objects inside a BuildScope
 * and read the fields before anything wakes, so they see the values as built. The other two work
 * on the layer list and on a sprite made on the spot.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/MainRoadContent.h"
#include "scenes/Scenes.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/config/ProductConfig.h"
#include "src/video/DazezeVideoPlayerNavigator.h"
#include "src/video/FullscreenPlayer.h"
#include "src/visual/VYRGrayscale.h"

using scenes::MainRoadContent;

namespace {
class MainRoadScenes : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scenes::registerAll();
  }
};
}  // namespace

TEST_F(MainRoadScenes, TheMoviePlayerLeavesThroughTheLoadingScreenNavigatorAndGivesUpWaiting) {
  platform::Engine::BuildScope build(engine());  // looked at as built, before anything wakes
  MainRoadContent::buildVideoPlayer();
  auto players = platform::findObjectsOfType<video::FullscreenPlayer>();
  ASSERT_EQ(players.size(), 1u);
  auto* player = players.front();
  // The cast gives null both for a missing navigator and for one of another class, so this one
  // check covers the two cases.
  EXPECT_NE(dynamic_cast<video::DazezeVideoPlayerNavigator*>(player->navigator.get()), nullptr);
  ASSERT_NE(player->SceneInitMonitor.get(), nullptr);
  EXPECT_GT(player->SceneInitMonitor->Timeout, 0);
}

TEST_F(MainRoadScenes, LayersRunFromDefaultToTheLoadingScreenWithTheCurtainBelowIt) {
  const auto& layers = platform::SortingLayer::layers();
  // With at least three layers the first, the last but one and the last are different entries, so
  // the checks below cannot meet on the same layer.
  ASSERT_GE(layers.size(), 3u);
  EXPECT_EQ(layers.front(), platform::SortingLayer::DEFAULT);
  EXPECT_EQ(layers.back(), "ui9");
  // Indexes count from 0: with 5 layers ui9 is at 4 and foreground9 has to be at 3. A layer added
  // between them fails here.
  EXPECT_EQ(platform::SortingLayer::indexOf("foreground9"), static_cast<int>(layers.size()) - 2);
}

TEST_F(MainRoadScenes, TheGrayscaleSwitchFindsItsShader) {
  auto& o = object("Picture");
  auto& sprite = o.addComponent<platform::SpriteRenderer>();
  auto& gray = o.addComponent<VyrUtils::Visual::VYRGrayscale>();
  // The result is read from the sprite's material, so the component must have reached the renderer
  // beside it and not just stored its value.
  gray.Intensity(1);
  EXPECT_EQ(sprite.material().shader()->effect(), platform::ShaderEffect::GRAYSCALE);
  EXPECT_TRUE(messages(platform::LogType::WARNING).empty());
}

TEST_F(MainRoadScenes, TheFirstScenesConfigurationLeavesNoTextUndefinedAndKeepsItsOwnName) {
  platform::Engine::BuildScope build(engine());
  MainRoadContent::buildStart();
  auto configs = platform::findObjectsOfType<shell::ProductConfig>();
  ASSERT_EQ(configs.size(), 1u);
  const shell::ProductConfig& config = *configs.front();
  EXPECT_NE(config.sceneObject().name(), "CONFIG_DEBUG") << "the warning of unset values stays on";
  // The list holds pointers because an initializer list cannot hold references; this way the
  // strings are read in place, without copies.
  for (const std::string* text :
       {&config.PRODUCT_NAME, &config.PACKAGE_NAME, &config.PRODUCT_ID, &config.VERSION_STRING,
        &config.SAVEFILE_FOLDER_NAME, &config.SETTINGS_FILE_NAME, &config.STREAMING_URL_BASE, &config.DOWNLOAD_URL_BASE,
        &config.CRASH_REPORTING_UUID, &config.UPDATER_PACKAGE_SUFFIX}) {
    EXPECT_NE(*text, "UNDEFINED");
    EXPECT_FALSE(text->empty());
  }
  EXPECT_EQ(config.DOWNLOAD_URL_BASE.back(), '/') << "file names are appended to it";
  EXPECT_TRUE(config.GetUpdatePackageSuffix().has_value());
}
