/*
 * Gives player tests a complete movie scene that runs without a real screen, mouse or network.
 * SetUp() prepares the settings, scripted input, scripted HTTP and movie files. A test then files
 * a movie with request(), calls build() and steps the engine so that the player starts. After that
 * it drives the scene through `input` and `http`, and reads the result from `nav->calls`,
 * visible() and video(). The pointers to the player, navigator and monitor are null until build()
 * has run, so the helpers that use them depend on that order.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/RenderService.h"
#include "platform/storage/Folders.h"
#include "platform/testing/input/ScriptedInput.h"
#include "platform/testing/media/TestMedia.h"
#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/StorageTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/video/VideoPlayer.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/config/ProductConfig.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/MovieConfig.h"
#include "src/video/VideoPlayerNavigator.h"

namespace video::testing {

// Writes down what the player hands over.
class RecordingNavigator : public VideoPlayerNavigator {
 public:
  // Entries stay in call order, so comparing the whole vector checks the sequence and also shows
  // up repeated or unexpected calls. The overrides do nothing besides recording, which leaves the
  // scene standing after a hand-over.
  std::vector<std::string> calls;

  void doSkip() override { calls.push_back("doSkip"); }
  void goBack() override { calls.push_back("goBack"); }
  void doContinue() override { calls.push_back("doContinue"); }
  void doRestart() override { calls.push_back("doRestart"); }
  // The scene name follows after one space: loadScene("Prev") is recorded as "loadScene Prev", so
  // one string checks both the operation and its argument.
  void loadScene(const std::string& levelName) override { calls.push_back("loadScene " + levelName); }
  void videoDone() override { calls.push_back("videoDone"); }
};

// Binary mode keeps the bytes unchanged, which movie data needs. A file that can't be opened gives
// an empty string and no error.
inline std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The movie scene on an 800x600 headless screen: the player with its video component, a
// readiness monitor, a recording navigator and every control, laid out on an overlay canvas. The
// streaming-assets folder holds "lesson.mp4" (2 s with sound), "other.mp4" (1 s) and "broken.mp4".
class PlayerTest : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because the lines below already use the engine, scene objects and
    // storage folders.
    StorageTest::SetUp();
    auto& product = object("config").addComponent<shell::ProductConfig>();
    product.SAVEFILE_FOLDER_NAME = "Workbook";
    product.SETTINGS_FILE_NAME = "settings";
    // settings() dereferences what the factory returns, so the reference has to be in place before
    // a test or helper such as useTemporaryCopies() asks for it.
    data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());
    // A static flag outlives the scene, so a test that turned it on would otherwise affect the
    // tests that follow.
    FullscreenPlayer::isDebug = false;
    platform::RenderService::current().setScreenSize(800, 600);
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    http = platform::testing::ScriptedHttp::install(engine());
    const auto assets = platform::storage::Folders::streamingAssetsPath();
    // copy_file without options throws when the target exists, so these copies rely on a
    // streaming-assets folder that doesn't yet hold these names.
    std::filesystem::copy_file(platform::testing::testMedia("movie.mp4"), assets / "lesson.mp4");
    std::filesystem::copy_file(platform::testing::testMedia("silent.mp4"), assets / "other.mp4");
    std::filesystem::copy_file(platform::testing::testMedia("corrupt.mp4"), assets / "broken.mp4");
  }
  void TearDown() override {
    // The scripted input was built on the engine, so it is released before the base class tears
    // down.
    input.reset();
    StorageTest::TearDown();
  }

  static data::ISettings& settings() { return *data::SettingsFactory::Settings(); }

  // Uses the same scene names, "Next" and "Prev", for each request so that tests can recognise
  // them in the recorded calls. Mind the argument order: `hideBack` comes before `type` here, but
  // after it in Create().
  static void request(const std::string& movie, bool skipable = true, bool controls = false, bool outro = false,
                      bool hideBack = false, MovieConfig::MovieType type = MovieConfig::MovieType::NORMAL) {
    MovieConfig::Create(movie, "Next", "Prev", skipable, false, controls, outro, false, type, hideBack);
  }

  // With anchors and pivot all at zero, `at` is measured from the parent's lower left corner and
  // the size delta is the real size. The play button's {10, 10, 40, 40} thus spans 10 to 50 on
  // both axes of the frame, with its centre at (30, 30), which is where a test would click.
  platform::RectTransform& box(platform::SceneObject& parent, const char* name, platform::Rect at) {
    auto& r = platform::RectTransform::require(object(name, &parent));
    r.setAnchorMin({0, 0});
    r.setAnchorMax({0, 0});
    r.setPivot({0, 0});
    r.setAnchoredPosition({at.x, at.y});
    r.setSizeDelta({at.width, at.height});
    return r;
  }
  template <class Control>
  Control& control(platform::SceneObject& parent, const char* name, platform::Rect at) {
    auto& o = box(parent, name, at).sceneObject();
    o.addComponent<platform::Image>();
    return o.addComponent<Control>();
  }
  // These controls are hit through a collider and not through the canvas, so they are created as
  // objects of their own, outside the canvas tree.
  events::MouseEventSystem& spriteControl(const char* name) {
    auto& o = object(name);
    o.addComponent<platform::BoxCollider2D>();
    return o.addComponent<events::MouseEventSystem>();
  }

  // Builds the scene; the player starts at the next step. Without `recording` the player adds its
  // default navigator.
  FullscreenPlayer& build(bool recording = true) {
    auto& canvas = object("Canvas").addComponent<platform::Canvas>();
    auto& root = canvas.sceneObject();
    auto& screen = box(root, "Display", {0, 0, 800, 600}).sceneObject().addComponent<platform::RawImage>();
    // The display covers the whole 800x600 canvas. As a raycast target it could take pointer hits
    // meant for the controls; the frame image below is switched off in the same way.
    screen.setRaycastTarget(false);
    auto& frame = box(root, "ButtonFrame", {0, 0, 800, 100}).sceneObject();
    auto& frameImage = frame.addComponent<platform::Image>();
    frameImage.setRaycastTarget(false);

    auto& playerObject = object("Player");
    // The video component shares the object with the FullscreenPlayer, which is what lets video()
    // find it with getComponent().
    playerObject.addComponent<platform::VideoPlayer>();
    monitor = &object("SceneInit").addComponent<shell::SceneInitMonitor>();
    // Added before the player, so the navigator is already on the object when the player arrives.
    // Without recording, `nav` stays null and must not be read.
    if (recording) nav = &playerObject.addComponent<RecordingNavigator>();
    player = &playerObject.addComponent<FullscreenPlayer>();
    player->display = &screen;
    player->buttonFrame = &frameImage;
    player->playButton = &control<platform::Button>(frame, "Play", {10, 10, 40, 40});
    player->pauseButton = &control<platform::Button>(frame, "Pause", {60, 10, 40, 40});
    player->stopButton = &control<platform::Button>(frame, "Stop", {110, 10, 40, 40});
    player->seekBar = &control<platform::Slider>(frame, "SeekBar", {200, 20, 400, 20});
    player->volumeSlider = &control<platform::Slider>(frame, "Volume", {650, 20, 100, 20});
    player->continueButton = &control<platform::Button>(root, "Continue", {300, 300, 80, 40});
    player->restartButton = &control<platform::Button>(root, "Restart", {420, 300, 80, 40});
    player->backButton = &spriteControl("Back");
    player->skipButton = &spriteControl("Skip");
    player->SceneInitMonitor = monitor;
    if (recording) player->navigator = nav;
    return *player;
  }

  platform::VideoPlayer& video() { return *player->getComponent<platform::VideoPlayer>(); }
  // Asks for the active state through all parents, so the play button counts as hidden when its
  // frame is inactive. It doesn't tell whether something is covered or off screen.
  static bool visible(const platform::Component* c) { return c->sceneObject().activeInHierarchy(); }
  static bool visible(const platform::Ref<platform::Button>& c) { return visible(c.get()); }
  static bool visible(const platform::Ref<events::MouseEventSystem>& c) { return visible(c.get()); }

  std::string persistent(const std::string& name) const {
    return (platform::storage::Folders::persistentDataPath() / name).string();
  }
  std::string assetUrl(const std::string& name) const {
    return "file://" + (platform::storage::Folders::streamingAssetsPath() / name).string();
  }
  // The copy of `name` answers after `delay` seconds with the file's bytes.
  void scriptCopy(const std::string& name, double delay = 0) {
    // The file is read when this is called, so later changes to it don't reach the scripted
    // answer. The response is registered under assetUrl(name), and a request has to use exactly
    // that address to get it.
    platform::testing::ScriptedResponse response;
    response.body = slurp(platform::storage::Folders::streamingAssetsPath() / name);
    response.delay = delay;
    http->respond(assetUrl(name), response);
  }
  void useTemporaryCopies() { settings().MobileVideoPlaybackMode(1); }

  std::unique_ptr<platform::testing::ScriptedInput> input;
  std::shared_ptr<platform::testing::ScriptedHttp> http;
  // Plain pointers to components that their scene objects own. They're filled by build() and must
  // not be used after the scene is torn down.
  FullscreenPlayer* player = nullptr;
  RecordingNavigator* nav = nullptr;
  shell::SceneInitMonitor* monitor = nullptr;
};

}  // namespace video::testing
