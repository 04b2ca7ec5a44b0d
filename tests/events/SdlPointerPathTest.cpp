// A mouse click on the real window's event pump reaches a sprite's pointer component.
#include <gmock/gmock.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "src/events/MouseEventSystem.h"
#include "tests/support/SdlWindowTest.h"

namespace {

using events::MouseEventType;

class SdlPointerPath : public SdlWindowTest {
 protected:
  SdlPointerPath() : SdlWindowTest(320, 180) {}
};

TEST_F(SdlPointerPath, AClickOnASpriteWithAColliderReachesItsComponent) {
  addMainCamera();

  platform::SceneObject& sprite = engine->createObject("Sprite");
  sprite.transform().setPosition({2, 1, 0});
  sprite.addComponent<platform::SpriteRenderer>().setSprite(platform::PlaceholderSprites::circle(100));
  sprite.addComponent<platform::BoxCollider2D>();
  // Filled through the handler's reference during clickAt, which runs the frames itself: no step
  // stands between a click and its check.
  std::vector<MouseEventType> got;
  sprite.addComponent<events::MouseEventSystem>().MouseEvent.subscribe(
      [&got, &sprite](platform::SceneObject* target, MouseEventType type) {
        EXPECT_EQ(target, &sprite);
        got.push_back(type);
      });
  engine->step();

  // Same height as the sprite but 4 units to its left, so a click that reaches the window without
  // hitting the collider yields nothing.
  clickAt({-2, 1, 0});
  EXPECT_THAT(got, ::testing::IsEmpty()) << "beside the sprite";
  // The point lies 0.4 off the centre on both axes, so the hit does not rely on the exact middle.
  clickAt({2.4f, 1.4f, 0});
  EXPECT_THAT(got, ::testing::ElementsAre(MouseEventType::DOWN, MouseEventType::UP, MouseEventType::CLICK));
}

}  // namespace
