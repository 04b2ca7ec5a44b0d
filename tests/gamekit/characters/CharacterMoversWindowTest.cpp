// The movers driven through a real window's event pump, as a keyboard and a mouse would.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "src/gamekit/characters/ArrowKeyMover.h"
#include "src/gamekit/characters/FlappyChar.h"

namespace {

class CharacterMoversWindowTest : public ::testing::Test {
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
    auto& cam = platform::SceneObject::create("Main Camera");
    cam.setTag(platform::Camera::MAIN_CAMERA_TAG);
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<platform::Camera>();
  }
  void TearDown() override {
    engine.reset();
    unsetenv("SDL_VIDEODRIVER");
    platform::Statics::resetAll();
  }

  static void key(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Left button down and up at a window pixel.
  static void click(int x, int y) {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->step();
  }

  std::unique_ptr<platform::Engine> engine;
};

TEST_F(CharacterMoversWindowTest, HeldArrowKeysMoveTheMover) {
  auto& player = platform::SceneObject::create("Player");
  auto& mover = player.addComponent<VyrUtils::Characters::ArrowKeyMover>();
  mover.canMoveRight = mover.canMoveUp = true;
  mover.horizontalSpeed = mover.verticalSpeed = 3;
  mover.maxX = mover.maxY = 100;
  step();

  key(SDLK_RIGHT, true);
  key(SDLK_w, true);
  step(5);
  platform::Vec3 moved = player.transform().position();
  EXPECT_GT(moved.x, 0);
  EXPECT_GT(moved.y, 0);
  key(SDLK_RIGHT, false);
  key(SDLK_w, false);
  step();
  platform::Vec3 released = player.transform().position();
  step(3);
  EXPECT_EQ(player.transform().position(), released) << "stops when the keys are let go";
}

TEST_F(CharacterMoversWindowTest, AMouseClickPushesTheFlappyCharacter) {
  auto& bird = platform::SceneObject::create("Bird");
  auto& body = bird.addComponent<platform::Rigidbody2D>();
  body.setGravityScale(0);
  auto& flappy = bird.addComponent<VyrUtils::Characters::FlappyChar>();
  flappy.Init();
  step(2);
  ASSERT_EQ(body.velocity().y, 0);

  click(WIDTH / 2, HEIGHT / 4);
  step(3);
  EXPECT_GT(body.velocity().y, 0) << "pushed up";
  EXPECT_EQ(body.velocity().x, flappy.speed);
}

}  // namespace
