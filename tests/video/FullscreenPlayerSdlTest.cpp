// A lesson movie in a real window: SDL's offscreen driver draws, FFmpeg decodes on its worker
// thread and OpenAL's loopback device plays the sound, so the waits below are bounded wall time.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "platform/audio/AudioServer.h"
#include "platform/audio/OpenAlAudioDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/storage/Folders.h"
#include "platform/testing/media/TestMedia.h"
#include "platform/testing/storage/TempFolders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/config/ProductConfig.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/MovieConfig.h"
#include "tests/support/SdlWindowTest.h"

namespace {

namespace fs = std::filesystem;
// The size also sets the limit on background pixels checked at the end of the test.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;

// Joins the real window to a loopback audio device that the test itself drains. Nothing plays in
// the background: sound is produced only when stepUntil asks the device for it, so a test that
// steps the engine directly would leave the movie's sound standing still.
class FullscreenPlayerSdl : public SdlWindowTest {
 protected:
  FullscreenPlayerSdl() : SdlWindowTest(WIDTH, HEIGHT) {}

  void SetUp() override {
    SdlWindowTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder.
    folder = fs::temp_directory_path() / ("workbook-player-" + std::to_string(::getpid()));
    platform::testing::TempFolders::install(folder);
    fs::copy_file(platform::testing::testMedia("movie.mp4"),
                  platform::storage::Folders::streamingAssetsPath() / "lesson.mp4");
    auto loopback = platform::OpenAlAudioDriver::openLoopback(48000);
    // The raw pointer has to be taken before the move, which hands ownership to the audio server.
    // It is only borrowed and is good for as long as the server keeps this driver.
    device = loopback.get();
    platform::AudioServer::current().setDriver(std::move(loopback));
  }
  void TearDown() override {
    // The base class tears down first, so the movie file is still there while it does.
    SdlWindowTest::TearDown();
    fs::remove_all(folder);
  }

  // Steps frames, playing the sound as a device would, until `done` holds; ten seconds at most.
  bool stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Room for 480 stereo frames, which is 10 ms at 48000 Hz. A pass may take less wall time than
    // that, so the sound can run ahead of the clock that sets the deadline.
    std::vector<int16_t> out(480 * 2);
    while (std::chrono::steady_clock::now() < deadline) {
      device->render(out);
      // Keeps the loudest sample since the test began, over every call. The cast comes before abs
      // so that -32768 counts as 32768.
      for (int16_t v : out) level = std::max(level, std::abs(static_cast<double>(v)));
      engine->step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  platform::OpenAlAudioDriver* device = nullptr;
  fs::path folder;
  double level = 0;
};

TEST_F(FullscreenPlayerSdl, ALessonMoviePlaysFullScreenWithPictureAndSound) {
  auto& product = engine->createObject("config").addComponent<shell::ProductConfig>();
  product.SAVEFILE_FOLDER_NAME = "Workbook";
  product.SETTINGS_FILE_NAME = "settings";
  video::FullscreenPlayer::isDebug = false;

  auto& camera = engine->createObject("Main Camera");
  camera.setTag(platform::Camera::MAIN_CAMERA_TAG);
  camera.transform().setPosition({0, 0, -10});
  // Pure blue marks whatever the movie leaves uncovered; the pixel count below looks for exactly
  // this colour.
  camera.addComponent<platform::Camera>().setBackgroundColor(platform::Color::blue());
  auto& canvas = engine->createObject("Canvas").addComponent<platform::Canvas>();
  auto& displayObject = engine->createObject("Display", &canvas.sceneObject());
  auto& rect = platform::RectTransform::require(displayObject);
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  rect.setSizeDelta({0, 0});
  auto& display = displayObject.addComponent<platform::RawImage>();

  auto& playerObject = engine->createObject("Player");
  auto& movie = playerObject.addComponent<platform::VideoPlayer>();
  auto& monitor = engine->createObject("SceneInit").addComponent<shell::SceneInitMonitor>();
  // Filed before the player component is added, so the request is waiting when the player looks
  // for one.
  video::MovieConfig::Create("lesson.mp4", "Next", "Prev", true, false, false, false, true,
                             video::MovieConfig::MovieType::NORMAL, false);
  auto& player = playerObject.addComponent<video::FullscreenPlayer>();
  player.display = &display;
  player.SceneInitMonitor = &monitor;

  ASSERT_TRUE(stepUntil([&] { return movie.frame() >= 0 && display.texture() != nullptr; }));
  EXPECT_TRUE(monitor.IsInitDone());
  EXPECT_TRUE(movie.isPlaying());
  ASSERT_TRUE(stepUntil([&] { return movie.time() > 0.3; })) << "the sound heard moves the movie on";
  // Samples reach 32767, so 1000 is about 3% of full scale: clear of silence without depending on
  // the exact volume.
  EXPECT_GT(level, 1000.0) << "the movie's tone is heard";

  auto frame = backend->device().readPixels();
  std::set<uint32_t> colours;
  int blue = 0;
  for (const auto& c : frame->pixels()) {
    colours.insert(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
    blue += c.r == 0 && c.g == 0 && c.b == 255;
  }
  EXPECT_GT(colours.size(), 20u) << "the test picture's bars cover the window";
  // 320 * 180 / 20 allows 2880 blue pixels, 5% of the window.
  EXPECT_LT(blue, WIDTH * HEIGHT / 20) << "hardly any background shows";
}

}  // namespace
