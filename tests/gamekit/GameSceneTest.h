#pragma once

#include <memory>
#include <string>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/shell/ILoadingScreen.h"
#include "src/shell/Navigator.h"

// A loading screen that covers nothing and never fades on its own: the load it stands for stays
// pending until the test ends it.
class HoldingScreen : public platform::Component, public shell::ILoadingScreen {
 public:
  FadeDoneEvent& FadeDone() override { return fadeDone; }
  void startFadeIn() override {}
  void startFadeOut(std::shared_ptr<platform::AsyncOperation>) override {}
  void ShowLoadingText() override {}
  float getDuration() const override { return 0; }
  void forceVisible(bool) override {}
  void CleanupTweens() override {}

 private:
  FadeDoneEvent fadeDone;
};

// Empty scenes under the app's scene names, and control over when the navigator's loads end.
class GameSceneTest : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    for (const char* name : {"Interface", "VideoPlayer", "Menu", "zavad4game", "zavad4gamex", "gameover", "zavad4game3",
                             "zavad4game5", "zavad4game12", "zavad4caietgame7", "caietzavad4game18"})
      platform::SceneManager::registerScene(name, [] {});
    platform::Templates::registerTemplate("HoldingScreen",
                                          [](platform::SceneObject& root) { root.addComponent<HoldingScreen>(); });
  }

  static void enter(const std::string& scene) { platform::SceneManager::get().loadScene(scene); }
  static std::string activeScene() { return platform::SceneManager::get().activeSceneName(); }
  static shell::Navigator& navigator() { return shell::Navigator::getInstance(); }

  // From now on a load stays pending until finishLoad; without this it replaces the scene at once.
  static void holdLoads() { navigator().setLoadingScreenTemplate<HoldingScreen>(platform::Template{"HoldingScreen"}); }
  // Uncovers the pending load's screen, which leaves the navigator idle (the scene stays).
  static void finishLoad() {
    for (HoldingScreen* screen : platform::findObjectsOfType<HoldingScreen>())
      screen->FadeDone().raise(*screen, shell::ILoadingScreen::FADE_STATE_GONE);
  }

  // A component on a new object of the active scene, started.
  template <class T>
  T& add(const std::string& name = "Game") {
    T& component = object(name).addComponent<T>();
    step();
    return component;
  }
};
