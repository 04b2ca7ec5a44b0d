// The song screen in a real window on SDL's offscreen driver, used with the mouse through SDL's
// event pump; OpenAL's loopback device plays the song, so what is heard is measured.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioServer.h"
#include "platform/audio/OpenAlAudioDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/storage/FakePreferencesStore.h"
#include "platform/testing/storage/TempFolders.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AudioPlayerContent.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"
#include "src/sound/player/AudioPlayer.h"
#include "tests/support/WindowSceneTest.h"

namespace {

namespace fs = std::filesystem;

class AudioPlayerWindow : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    folder = fs::temp_directory_path() / ("workbook-song-" + std::to_string(::getpid()));
    platform::testing::TempFolders::install(folder);
    platform::testing::FakePreferencesStore::install();
    auto loopback = platform::OpenAlAudioDriver::openLoopback(48000);
    device = loopback.get();
    platform::AudioServer::current().setDriver(std::move(loopback));
    auto& product = engine->createObject("CONFIG_DEBUG").addComponent<shell::ProductConfig>();
    product.SAVEFILE_FOLDER_NAME = "Workbook";
    product.SETTINGS_FILE_NAME = "settings";
    data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());
  }
  void TearDown() override {
    WindowSceneTest::TearDown();
    fs::remove_all(folder);
  }

  // One frame, with the sound the device plays in it; the loudest sample is kept.
  void frame() {
    std::vector<int16_t> out(800 * 2);
    device->render(out);
    for (int16_t v : out) level = std::max(level, std::abs(static_cast<double>(v)));
    engine->step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // A point `t` of the way along a UI element, in window pixels.
  SDL_Point along(const platform::Component& element, float t) const {
    auto c = platform::RectTransform::of(element.sceneObject())->worldCorners();
    return pixel({c[0].x + (c[2].x - c[0].x) * t, (c[0].y + c[2].y) / 2, 0});
  }
  void clickUi(const platform::Component& element) {
    pushClick(along(element, 0.5f));
    frame();
  }

  platform::OpenAlAudioDriver* device = nullptr;
  fs::path folder;
  double level = 0;
};

TEST_F(AudioPlayerWindow, TheSongPlaysAndItsButtonsAndSeekBarWorkWithTheMouse) {
  open(scenes::AudioPlayerContent::SCENE);
  auto* object = platform::SceneObject::find("AudioPlayer");
  ASSERT_TRUE(object);
  auto& player = *object->getComponent<VyrUtils::Interface::AudioPlayer>();
  frames(30);
  ASSERT_TRUE(player.sound);
  EXPECT_TRUE(player.sound->isPlaying());
  EXPECT_GT(player.sound->Position(), 0.1) << "the sound heard moves the song on";
  EXPECT_GT(level, 1000.0) << "the song's notes are heard";

  clickUi(*player.pauseButton);
  EXPECT_FALSE(player.sound->isPlaying());
  EXPECT_TRUE(player.playButton->sceneObject().activeSelf());
  const double pausedAt = player.sound->Position();
  frames(10);
  EXPECT_NEAR(player.sound->Position(), pausedAt, 0.02);

  clickUi(*player.playButton);
  EXPECT_TRUE(player.sound->isPlaying());
  EXPECT_TRUE(player.pauseButton->sceneObject().activeSelf());

  // Dragged from a tenth of the way to the middle of the 40 s song.
  pushButton(true, along(*player.seekBar, 0.1f));
  frame();
  EXPECT_TRUE(player.seeking);
  for (float t : {0.2f, 0.35f, 0.5f}) {
    pushMotion(along(*player.seekBar, t), SDL_BUTTON_LMASK);
    frame();
  }
  pushButton(false, along(*player.seekBar, 0.5f));
  frame();
  EXPECT_FALSE(player.seeking);
  EXPECT_NEAR(player.sound->Position(), 20, 0.3);
  EXPECT_TRUE(player.sound->isPlaying());
  frames(10);
  EXPECT_GT(player.sound->Position(), 20) << "it plays on from there";
}

}  // namespace
