/*
 * Sets up what the loading-screen and navigator tests share: scenes, a screen template, a camera,
 * a pointer processor and a switch that holds background loads back. A test dispatches a START or
 * calls the navigator, then steps frames until it is idle, and reads the result from the screen,
 * the active scene and the recorder in that scene. Recorders are made by the scene itself, so each
 * one sees the COMPLETE events sent after its scene was built. No screen template is set on the
 * navigator until a test calls useTemplate.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/events/MouseEventProccessor.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneInitMonitor.h"

namespace shell::testing {

// A component of a loaded scene that listens for COMPLETE, as the movie player does.
class CompleteRecorder : public platform::Component {
 public:
  std::vector<std::shared_ptr<NavigationEventParams>> received;
  // Kept apart from the parameters because those are shared objects whose type can change after
  // delivery; this holds the type as it was on arrival.
  std::vector<NavigationEventParams::EventType> typesSeen;

 protected:
  void awake() override {
    // Runs while the scene is being built, so it subscribes to the event system of the new scene,
    // before that scene's COMPLETE is sent.
    NavigationEventSystem::getInstance()->NavigationCompleteEvent.subscribe(this, &CompleteRecorder::onComplete);
  }

 private:
  void onComplete(std::shared_ptr<NavigationEventParams> param) {
    // Has to come before the move below, which leaves param null.
    typesSeen.push_back(param->type);
    received.push_back(std::move(param));
  }
};

// Scenes built the way content builds them, a small loading-screen template, a pointer processor
// in the scene the test starts in, and a gate on background loads.
class NavigationFixture : public platform::testing::StorageTest {
 protected:
  static constexpr const char* TEMPLATE = "TestLoadingScreen";
  static constexpr platform::Vec3 CAMERA_AT{3, 4, -10};

  void SetUp() override {
    StorageTest::SetUp();
    // The screen's fields are wired by hand to children of the root, so those objects come and go
    // with the screen.
    platform::Templates::registerTemplate(TEMPLATE, [](platform::SceneObject& root) {
      auto& screen = root.addComponent<LoadingScreen>();
      screen.bg = &platform::SceneObject::create("Background", &root).addComponent<platform::SpriteRenderer>();
      screen.characters.push_back(
          &platform::SceneObject::create("Character", &root).addComponent<platform::SpriteRenderer>());
      auto& anim = platform::SceneObject::create("Anim", &root);
      anim.addComponent<platform::SpriteRenderer>();
      screen.animObject = &anim;
    });
    // A scene with a monitor that its own code marks done, and a COMPLETE listener.
    platform::SceneManager::registerScene("x", [] {
      addCamera();
      // Nothing here calls InitDone, so a covered load of this scene stays covered until the test
      // does.
      platform::SceneObject::create("Monitor").addComponent<SceneInitMonitor>();
      platform::SceneObject::create("Recorder").addComponent<CompleteRecorder>();
    });
    // These scenes have no monitor, so a covered load of them has no initialization to wait for.
    for (const char* name : {"Interface", "Interface_Capitol", "DifficultySelector", "VideoPlayer"})
      platform::SceneManager::registerScene(name, [] {
        addCamera();
        platform::SceneObject::create("Recorder").addComponent<CompleteRecorder>();
      });
    // Reads the flag through this on each call, so a test can hold a load and let it go in
    // mid-flight.
    engine().scenes().setBackgroundLoadGate([this](const std::string&) { return loadsMayFinish; });
    addCamera();
    events::MouseEventProccessor::createInstance();
  }

  // Static, so the scene builders can call it without capturing the fixture.
  static void addCamera() {
    auto& camera = platform::SceneObject::create("Main Camera");
    camera.setTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.addComponent<platform::Camera>();
    camera.transform().setPosition(CAMERA_AT);
  }

  static Navigator& navigator() { return Navigator::getInstance(); }
  // Not part of SetUp, because some tests need a navigator that has no template yet.
  void useTemplate() { navigator().setLoadingScreenTemplate<LoadingScreen>(platform::Template{TEMPLATE}); }

  // Fetches the event system for every event, since a scene change replaces it.
  static void start(NavigationEventParams::NavigationTargetType target, const std::string& name = "") {
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        std::make_shared<NavigationEventParams>(NavigationEventParams::EventType::START, target, name));
  }

  static LoadingScreen* screen() { return platform::findObjectOfType<LoadingScreen>(); }
  static CompleteRecorder* recorder() { return platform::findObjectOfType<CompleteRecorder>(); }
  static bool captureEvents() { return events::MouseEventProccessor::Instance().captureEvents(); }
  static std::string activeScene() { return platform::SceneManager::get().activeSceneName(); }

  // Steps until the navigator is idle; false when `seconds` pass first.
  bool stepUntilIdle(double seconds) {
    // Measured in unscaled time, so the limit does not depend on the time scale. A navigator that
    // is already idle gives true without running a frame.
    double until = platform::Time::unscaledTime() + seconds;
    while (navigator().isLoading()) {
      if (platform::Time::unscaledTime() >= until) return false;
      step();
    }
    return true;
  }

  bool loadsMayFinish = true;
};

}  // namespace shell::testing
