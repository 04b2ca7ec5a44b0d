// The game played with the mouse through a real window's event pump.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/render/Camera.h"
#include "scenes/Game1Content.h"
#include "scenes/Scenes.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;

class Game1Window : public ::testing::Test {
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
    platform::AudioClip::setResourcesPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
  }
  void TearDown() override {
    engine.reset();
    unsetenv("SDL_VIDEODRIVER");
    platform::Statics::resetAll();
  }

  void clickButton(int number) {
    auto* button = platform::SceneObject::find("Button" + std::to_string(number));
    ASSERT_TRUE(button);
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint(button->transform().position());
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

TEST_F(Game1Window, AWrongAndThenTheRightButtonClickedWithTheMouse) {
  scenes::registerAll();
  ASSERT_TRUE(engine->scenes().loadScene(scenes::Game1Content::SCENE));
  engine->step();
  auto& game = *platform::SceneObject::find("DinoMarkGame")->getComponent<Games::Game1::DinoMarkGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();

  clickButton(1);
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong count costs the last heart";
  EXPECT_TRUE(game.CanClick());
  clickButton(game.MarkCount());
  EXPECT_FALSE(game.CanClick()) << "the good answer closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
