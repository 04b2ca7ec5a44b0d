#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/testing/EngineTest.h"
#include "src/chapters/ActionList.h"
#include "src/shell/ILoadingScreen.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/video/IFullscreenPlayer.h"
#include "src/video/MovieConfig.h"

namespace playlist_testing {

using TargetType = shell::NavigationEventParams::NavigationTargetType;

// Covers and never uncovers, so a LoadLevel stays visible as the navigator's pending scene.
class StuckLoadingScreen : public platform::Component, public shell::ILoadingScreen {
 public:
  FadeDoneEvent& FadeDone() override { return fadeDone_; }
  void startFadeIn() override {}
  void startFadeOut(std::shared_ptr<platform::AsyncOperation>) override {}
  void ShowLoadingText() override {}
  float getDuration() const override { return 0; }
  void forceVisible(bool) override {}
  void CleanupTweens() override {}

 private:
  FadeDoneEvent fadeDone_;
};

// Stands in for the movie scene's player: takes requests and records what it is told.
class RecordingPlayer : public platform::Component, public video::IFullscreenPlayer {
 public:
  void GetConfig() override { taken.push_back(video::MovieConfig::Consume()); }
  void setCanClick(bool canClick) override { canClickCalls.push_back(canClick); }

  std::vector<std::shared_ptr<video::MovieConfig>> taken;
  std::vector<bool> canClickCalls;
};

struct Start {
  TargetType targetType;
  std::string target;
  bool operator==(const Start&) const = default;
};

// Scenes the play lists and requests of the tests name; each builds nothing but, in the movie
// scenes, a player.
inline const std::vector<std::string> SCENES = {
    "Interface", "Interface_Capitol", "DifficultySelector", "cap1game1", "cap1game2", "zavad4game3", "Target", "Prev",
    "Other"};

// Records the navigation STARTs, the navigator's loads and the direct background loads without
// letting any of them change the scene, so the objects under test live through every step.
class PlayListFixture : public platform::testing::EngineTest {
 protected:
  // Also called again by tests that walk a table of cases, each on a fresh engine.
  void SetUp() override {
    EngineTest::SetUp();
    starts.clear();
    directLoads.clear();
    for (const auto& name : SCENES) platform::SceneManager::registerScene(name, [] {});
    for (const char* name : {"VideoPlayer", "AndroidVideoPlayer"})
      platform::SceneManager::registerScene(
          name, [] { platform::SceneObject::create("Player").addComponent<RecordingPlayer>(); });
    platform::SceneManager::registerScene("VideoPlayerWithoutPlayer", [] {});
    platform::Templates::registerTemplate("StuckLoadingScreen",
                                          [](platform::SceneObject& root) { root.addComponent<StuckLoadingScreen>(); });
    shell::Navigator::getInstance().setLoadingScreenTemplate<StuckLoadingScreen>({"StuckLoadingScreen"});
    engine().scenes().setBackgroundLoadGate([this](const std::string& scene) {
      directLoads.insert(scene);
      return false;
    });
    listen();
  }

  // Makes `scene` active at once, as if the app had navigated there.
  void enter(const std::string& scene) {
    engine().scenes().loadScene(scene);
    listen();
  }

  static chapters::ActionList& chapter(std::vector<chapters::InterfaceAction> actions, int32_t index = 0) {
    const int32_t id = chapters::ActionList::AddCapitol(std::move(actions));
    chapters::ActionList::currentChapterIndex = id;
    auto& list = *chapters::ActionList::currentChapter();
    list.currentIndex = index;
    return list;
  }

  // The scene the navigator was asked to load; empty when none.
  static std::string loadLevel() { return shell::Navigator::getInstance().sceneToLoad(); }

  // Background loads reach the gate a frame after they are requested.
  std::set<std::string> takeDirectLoads() {
    step(2);
    return std::exchange(directLoads, {});
  }

  RecordingPlayer* player() { return platform::findObjectOfType<RecordingPlayer>(); }

  std::vector<Start> starts;

 private:
  // The navigator stays off START, which would load the scene.
  void listen() {
    auto system = shell::NavigationEventSystem::getInstance();
    system->NavigationStartEvent.unsubscribe(&shell::Navigator::getInstance(),
                                             &shell::Navigator::HandleNavigationEvent);
    system->NavigationStartEvent.subscribe([this](std::shared_ptr<shell::NavigationEventParams> p) {
      starts.push_back({p->targetType, p->navigationTarget});
    });
  }

  std::set<std::string> directLoads;
};

}  // namespace playlist_testing
