// A mouse click on the real window's event pump reaches a sprite's pointer component.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Statics.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "src/events/MouseEventSystem.h"

namespace {

using events::MouseEventType;
using platform::Vec3;

constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;

class SdlPointerPath : public ::testing::Test {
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

  // Press and release at a world point, as SDL reports them: window pixels, y down.
  void clickAt(Vec3 world) {
    Vec3 p = platform::Camera::main()->worldToScreenPoint(world);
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

TEST_F(SdlPointerPath, AClickOnASpriteWithAColliderReachesItsComponent) {
  platform::SceneObject& cam = engine->createObject("Main Camera");
  cam.setTag(platform::Camera::MAIN_CAMERA_TAG);
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<platform::Camera>();

  platform::SceneObject& sprite = engine->createObject("Sprite");
  sprite.transform().setPosition({2, 1, 0});
  sprite.addComponent<platform::SpriteRenderer>().setSprite(platform::PlaceholderSprites::circle(100));
  sprite.addComponent<platform::BoxCollider2D>();
  std::vector<MouseEventType> got;
  sprite.addComponent<events::MouseEventSystem>().MouseEvent.subscribe(
      [&got, &sprite](platform::SceneObject* target, MouseEventType type) {
        EXPECT_EQ(target, &sprite);
        got.push_back(type);
      });
  engine->step();

  clickAt({-2, 1, 0});
  EXPECT_THAT(got, ::testing::IsEmpty()) << "beside the sprite";
  clickAt({2.4f, 1.4f, 0});
  EXPECT_THAT(got, ::testing::ElementsAre(MouseEventType::DOWN, MouseEventType::UP, MouseEventType::CLICK));
}

}  // namespace
