// The keypad typing into the typer with the mouse, through a real window's event pump.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/render/Camera.h"
#include "scenes/MainRoadContent.h"
#include "scenes/MathKeypadContent.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;

class MathKeypadWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Statics::resetAll();
    platform::Console::setEchoToStderr(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::sdl::SdlOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.vsync = false;
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::sdl::SdlBackend>(options));
  }
  void TearDown() override {
    engine.reset();
    unsetenv("SDL_VIDEODRIVER");
    platform::Statics::resetAll();
  }

  void clickKey(const std::string& name) {
    auto* key = platform::SceneObject::find(name);
    ASSERT_TRUE(key) << name;
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint(key->transform().position());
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

  std::unique_ptr<platform::Engine> engine;
};

TEST_F(MathKeypadWindow, DigitsAndDeleteClickedWithTheMouse) {
  scenes::MainRoadContent::registerSortingLayers();
  MathUtil::MathNumberTyper* typer = nullptr;
  platform::SceneManager::registerScene("Keypad", [&typer] {
    auto& camera = platform::SceneObject::create("Main Camera");
    camera.setTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().setLocalPosition({0, 0, -10});
    camera.addComponent<platform::Camera>().setOrthographicSize(5);
    scenes::MathKeypadContent::Keypad keypad;
    keypad.labels = scenes::MathKeypadContent::digitLabels();
    keypad.specials = {MathUtil::MathKeyType::DELETE};
    keypad.topLeft = {-3, 1, 0};
    auto& keyboard = scenes::MathKeypadContent::buildKeypad(nullptr, keypad);
    typer = &scenes::MathKeypadContent::buildTyper(nullptr, 2, {-1, 3, 0}, &keyboard);
  });
  ASSERT_TRUE(engine->scenes().loadScene("Keypad"));
  engine->step();
  ASSERT_TRUE(typer);

  clickKey("Key8");
  clickKey("Key3");
  EXPECT_EQ(typer->Value(), 83);
  clickKey("KeyDelete");
  EXPECT_EQ(typer->Value(), 8);
  EXPECT_EQ(typer->currentTypingIndex, 1);
}

}  // namespace
