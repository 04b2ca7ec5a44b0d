// The movie scene as the app builds it: its controls slide away while the pointer rests.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/SceneObject.h"
#include "platform/storage/Folders.h"
#include "platform/ui/RectTransform.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/MovieConfig.h"
#include "src/video/VideoControlElement.h"
#include "src/video/VideoControlsManager.h"
#include "tests/support/SceneTest.h"

using platform::SceneObject;
using platform::Vec2;

namespace {

class VideoPlayerScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::storage::Folders::setStreamingAssetsPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "StreamingAssets");
    // Kept across the scene load, as the first scene's is.
    auto& product = SceneObject::create("CONFIG_DEBUG").addComponent<shell::ProductConfig>();
    product.SAVEFILE_FOLDER_NAME = "Workbook";
    product.SETTINGS_FILE_NAME = "settings";
    data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());
    video::FullscreenPlayer::isDebug = false;
  }
};

}  // namespace

TEST_F(VideoPlayerScene, ALessonsControlsSlideBelowTheBottomEdgeFourSecondsAfterThePointerRestsAndComeBack) {
  video::MovieConfig::Create("intro.mp4", "Interface", "Interface", true, false, true, false, false,
                             video::MovieConfig::MovieType::NORMAL, false);
  input->moveMouse({640, 360});
  auto& player = open<video::FullscreenPlayer>("VideoPlayer");
  // Paused, so the movie's end does not leave the scene while the controls are watched.
  for (int i = 0; i < 120 && !player.checkVideo(); ++i) step();
  ASSERT_TRUE(player.checkVideo());
  step(10);  // past its first frame, which plays it again
  player.Pause();
  SceneObject* frame = SceneObject::find("ButtonFrame");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->activeInHierarchy()) << "the request asks for the controls";
  auto* element = frame->getComponent<video::VideoControlElement>();
  ASSERT_TRUE(element);
  auto managers = platform::findObjectsOfType<video::VideoControlsManager>();
  ASSERT_EQ(managers.size(), 1u);
  ASSERT_EQ(managers.front()->elements.size(), 1u);
  EXPECT_EQ(managers.front()->elements.front().get(), element);
  EXPECT_EQ(managers.front()->moveSpeed, 0.5f);
  EXPECT_EQ(managers.front()->inputDelay, 4.0f);
  auto& rect = *platform::RectTransform::of(*frame);
  const float height = rect.sizeDelta().y;
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{0, 0}));

  input->moveMouse({650, 360});
  step();
  advance(3.5);
  EXPECT_TRUE(element->showing);
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{0, 0}));
  advance(1.1);
  EXPECT_FALSE(element->showing);
  advance(0.5);
  // Its top edge on the screen's bottom edge: out of sight, and back with the next movement.
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{0, -height}));
  input->moveMouse({700, 300});
  step();
  EXPECT_TRUE(element->showing);
  advance(0.6);
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{0, 0}));
  EXPECT_TRUE(messages(platform::LogType::EXCEPTION).empty());
}
