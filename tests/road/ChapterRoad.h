#pragma once

// The app from launch with its real scenes and generated media, headless; every connectivity
// probe fails at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/net/BlockingClient.h"
#include "platform/render/Camera.h"
#include "platform/storage/Folders.h"
#include "platform/testing/input/ScriptedInput.h"
#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/StorageTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoServer.h"
#include "scenes/Scenes.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapitolInterface.h"
#include "src/data/HTTPConnectivityTester.h"
#include "src/games/game01/DinoMarkGame.h"
#include "src/shell/Navigator.h"
#include "src/video/FullscreenPlayer.h"
#include "tests/support/SilentProbes.h"

const std::filesystem::path ASSETS{WORKBOOK_ASSETS_DIR};

class ChapterRoad : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    platform::net::BlockingClient::setTransport(std::make_shared<SilentProbes>());
    http = platform::testing::ScriptedHttp::install(engine());
    platform::storage::Folders::setStreamingAssetsPath(ASSETS / "StreamingAssets");
    platform::AudioClip::setResourcesPath(ASSETS / "Resources");
    scenes::registerAll();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    ASSERT_TRUE(engine().scenes().loadScene(scenes::FIRST_SCENE));
  }
  void TearDown() override {
    input.reset();
    data::HTTPConnectivityTester::JoinProbeThreads();
    StorageTest::TearDown();
  }

  static std::string scene() { return platform::SceneManager::get().activeSceneName(); }
  static bool idleIn(const std::string& name) {
    return scene() == name && !shell::Navigator::getInstance().isLoading();
  }
  // Steps until `done` holds; false when `seconds` of game time pass first.
  bool until(const std::function<bool()>& done, double seconds = 30) {
    const double end = platform::Time::time() + seconds;
    while (!done()) {
      if (platform::Time::time() > end) return false;
      step();
    }
    return true;
  }
  bool arriveIn(const std::string& name) {
    return until([&] { return idleIn(name); });
  }

  static video::FullscreenPlayer* player() { return platform::findObjectOfType<video::FullscreenPlayer>(); }
  // The movie the player plays now; "" outside the movie scene.
  static std::string playing() {
    auto* p = player();
    return p && p->config && p->checkVideo() ? p->config->targetMovie : "";
  }
  bool watch(const std::string& movie) {
    return until([&] { return idleIn("VideoPlayer") && playing() == movie; });
  }
  // The movies the player opened, by file name, from `from` on.
  static std::vector<std::string> opened(size_t from = 0) {
    std::vector<std::string> names;
    const auto& files = platform::VideoServer::current().openedFiles();
    for (size_t i = from; i < files.size(); ++i) names.push_back(files[i].filename().string());
    return names;
  }

  void click(const std::string& name) {
    auto* target = platform::SceneObject::find(name);
    ASSERT_NE(target, nullptr) << name;
    platform::Vec3 at = platform::Camera::main()->worldToScreenPoint(target->transform().position());
    input->click({at.x, at.y});
    step();
  }
  // From launch to the main menu with its buttons faded in; a first run plays the intro on the way.
  void toTheMenu() {
    ASSERT_TRUE(watch("logo.mp4"));
    ASSERT_TRUE(watch("intro.mp4"));
    ASSERT_TRUE(arriveIn("Interface"));
    advance(1.6);
  }

  static std::string marked() {
    auto* screen = platform::findObjectOfType<chapters::CapitolInterface>();
    return screen && screen->ActiveELement() ? screen->ActiveELement()->sceneObject().name() : "";
  }
  static Games::Game1::DinoMarkGame* game() { return platform::findObjectOfType<Games::Game1::DinoMarkGame>(); }

  // Clicks open before the first question is laid out.
  bool asking() {
    return until([] { return game() && game()->CanClick() && game()->MarkCount() > 0; });
  }
  void winTheGame() {
    ASSERT_TRUE(arriveIn("zavad4game1"));
    for (int question = 0; question < 3; ++question) {
      ASSERT_TRUE(asking());
      click("Button" + std::to_string(game()->MarkCount()));
    }
  }
  void loseTheGame() {
    ASSERT_TRUE(arriveIn("zavad4game1"));
    // The counts asked are 8 to 10, so these are wrong every time.
    for (int wrong = 1; wrong <= 3; ++wrong) {
      ASSERT_TRUE(asking());
      click("Button" + std::to_string(wrong));
      advance(0.5);
    }
  }

  std::shared_ptr<platform::testing::ScriptedHttp> http;
  std::unique_ptr<platform::testing::ScriptedInput> input;
};
