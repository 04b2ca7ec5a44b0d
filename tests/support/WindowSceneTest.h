#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/render/Camera.h"
#include "platform/testing/storage/TempFolders.h"
#include "scenes/Scenes.h"

// A real scene in a real SDL window on the offscreen driver: clicks go through SDL's event pump
// as a mouse would send them.
class WindowSceneTest : public ::testing::Test {
 protected:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 360;

  void SetUp() override {
    platform::Statics::resetAll();
    platform::Console::setEchoToStderr(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::sdl::SdlOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.vsync = false;
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::sdl::SdlBackend>(options));
    // What the scenes store goes to folders of the test's own, never the user's.
    char pattern[] = "/tmp/workbook-window-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    folders = pattern;
    platform::testing::TempFolders::install(folders);
    platform::AudioClip::setResourcesPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    scenes::registerAll();
  }
  void TearDown() override {
    engine.reset();
    unsetenv("SDL_VIDEODRIVER");
    platform::Statics::resetAll();
    std::error_code ignored;
    if (!folders.empty()) std::filesystem::remove_all(folders, ignored);
  }

  // Loads the registered scene and runs its first frame.
  void open(const std::string& scene) {
    ASSERT_TRUE(engine->scenes().loadScene(scene)) << scene;
    engine->step();
  }

  // Left button down and up over a world point, seen through the main camera; then one frame.
  void clickAt(platform::Vec3 world) {
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint(world);
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<int>(p.x);
      e.button.y = HEIGHT - 1 - static_cast<int>(p.y);
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    engine->step();
  }
  void click(const std::string& objectName) {
    auto* target = platform::SceneObject::find(objectName);
    ASSERT_TRUE(target) << objectName;
    clickAt(target->transform().position());
  }

  std::unique_ptr<platform::Engine> engine;
  std::filesystem::path folders;
};
