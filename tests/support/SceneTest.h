#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Camera.h"
#include "platform/testing/input/ScriptedInput.h"
#include "scenes/Scenes.h"
#include "src/gamekit/LifeHUD.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/sound/SoundManager.h"
#include "src/video/MovieConfig.h"
#include "tests/gamekit/GameSceneTest.h"

// Scripted input that also delivers events as a device's system makes them.
class SceneInput : public platform::testing::ScriptedInput {
 public:
  using ScriptedInput::ScriptedInput;
  // Delivered in the next frame, after what was scripted.
  std::vector<platform::InputEvent> madeUp;

  void drainEvents(std::vector<platform::InputEvent>& out) override {
    ScriptedInput::drainEvents(out);
    out.insert(out.end(), madeUp.begin(), madeUp.end());
    madeUp.clear();
  }
};

// A real scene of the app, opened by name and played through its main camera on the headless
// clock (`advance(seconds)` steps it). The app's scenes and media are registered; a load the scene
// asks for stays pending, so the test sees the scene as it ended.
class SceneTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    platform::AudioClip::setResourcesPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    scenes::registerAll();
    holdLoads();
    input = std::make_unique<SceneInput>(engine());
  }
  void TearDown() override {
    input.reset();
    GameSceneTest::TearDown();
  }

  // Opens `scene` as the app builds it, with `edit` applied to its first T before anything of it
  // starts, and returns that T. The navigation starts it raises from then on land in `starts`.
  template <class T>
  T& open(const std::string& scene, const std::function<void(T&)>& edit = {}) {
    const scenes::SceneEntry* entry = scenes::findScene(scene);
    EXPECT_TRUE(entry) << scene << " is not registered";
    if (!entry) throw std::invalid_argument("no scene " + scene);
    platform::SceneManager::registerScene(scene, [build = entry->build, edit] {
      build();
      auto found = platform::findObjectsOfType<T>();
      if (!found.empty() && edit) edit(*found.front());
    });
    open(scene);
    auto found = platform::findObjectsOfType<T>();
    EXPECT_FALSE(found.empty()) << scene << " holds no such component";
    if (found.empty()) throw std::logic_error("component missing in " + scene);
    return *found.front();
  }
  void open(const std::string& scene) {
    EXPECT_TRUE(engine().scenes().loadScene(scene)) << scene;
    step();
    shell::NavigationEventSystem::getInstance()->NavigationStartEvent.subscribe(
        [this](std::shared_ptr<shell::NavigationEventParams> p) { starts.push_back(*p); });
  }

  // The screen point of a world point, through the main camera.
  static platform::Vec2 onScreen(platform::Vec3 world) {
    platform::Vec3 at = platform::Camera::main()->worldToScreenPoint(world);
    return {at.x, at.y};
  }
  // A mouse click (press and release) at a world point or an object's position, then one frame.
  void clickAt(platform::Vec3 world) {
    input->click(onScreen(world));
    step();
  }
  void click(const platform::SceneObject& target) { clickAt(target.transform().position()); }
  void click(const std::string& objectName) {
    platform::SceneObject* target = platform::SceneObject::find(objectName);
    ASSERT_TRUE(target) << objectName;
    click(*target);
  }
  // A finger down in one frame and up in the next, at a world point or an object's position, with
  // the mouse events a device makes up from it.
  void touchAt(platform::Vec3 world) {
    using platform::InputEvent;
    const platform::Vec2 at = onScreen(world);
    input->madeUp = {InputEvent::fingerEvent(InputEvent::Type::FINGER_DOWN, 1, at),
                     InputEvent::mouseButton(0, true, at, true)};
    step();
    input->madeUp = {InputEvent::fingerEvent(InputEvent::Type::FINGER_UP, 1, at),
                     InputEvent::mouseButton(0, false, at, true)};
    step();
  }
  void touch(const platform::SceneObject& target) { touchAt(target.transform().position()); }

  // Names of the clips playing now on a sound layer ("VOICE", "SFX", "BACKGROUND").
  static std::vector<std::string> playingOn(const std::string& layer) {
    std::vector<std::string> names;
    for (auto& s : VyrUtils::Sound::SoundManager::getInstance()->getAudibleSoundsByLayer(layer))
      if (s->isPlaying()) names.push_back(s->Name());
    return names;
  }
  // How many sounds of that clip are playing now.
  static int playing(const std::string& clip) {
    int n = 0;
    for (auto& s : VyrUtils::Sound::SoundManager::getInstance()->getAudibleSoundByName(clip)) n += s->isPlaying();
    return n;
  }

  // The movie filed for the movie scene, taken; "" when none is.
  static std::string filedMovie() {
    auto request = video::MovieConfig::Consume();
    return request ? request->targetMovie : "";
  }

  // Hearts still shown by the scene's lives display.
  static int lives() {
    auto huds = platform::findObjectsOfType<VyrUtils::GameUtil::LifeHUD>();
    if (huds.empty()) return 0;
    int n = 0;
    for (auto& heart : huds.front()->hearts) n += heart && heart->enabled() ? 1 : 0;
    return n;
  }

  std::unique_ptr<SceneInput> input;
  std::vector<shell::NavigationEventParams> starts;
};
