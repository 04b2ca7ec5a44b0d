// The movers driven through a real window's event pump, as a keyboard and a mouse would.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "src/gamekit/characters/ArrowKeyMover.h"
#include "src/gamekit/characters/FlappyChar.h"
#include "tests/support/SdlWindowTest.h"

namespace {

class CharacterMoversWindowTest : public SdlWindowTest {
 protected:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 360;

  CharacterMoversWindowTest() : SdlWindowTest(WIDTH, HEIGHT) {}

  void SetUp() override {
    SdlWindowTest::SetUp();
    addMainCamera();
  }
};

TEST_F(CharacterMoversWindowTest, HeldArrowKeysMoveTheMover) {
  auto& player = platform::SceneObject::create("Player");
  auto& mover = player.addComponent<VyrUtils::Characters::ArrowKeyMover>();
  mover.canMoveRight = mover.canMoveUp = true;
  mover.horizontalSpeed = mover.verticalSpeed = 3;
  mover.maxX = mover.maxY = 100;
  // One frame passes before any key is pushed, so the mover has already run with the flags, speeds
  // and bounds set above when input arrives.
  step();

  pushKey(SDLK_RIGHT, true);
  pushKey(SDLK_w, true);
  step(5);
  platform::Vec3 moved = player.transform().position();
  EXPECT_GT(moved.x, 0);
  EXPECT_GT(moved.y, 0);
  pushKey(SDLK_RIGHT, false);
  pushKey(SDLK_w, false);
  // The frame that takes in the two releases is left out of the comparison: the position is
  // sampled after it, and the three frames that follow must not change it by any amount.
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
  // With gravity off and no input yet, nothing may have moved the bird vertically; a speed of
  // exactly 0 here means the rise checked below comes from the click.
  ASSERT_EQ(body.velocity().y, 0);

  pushClick({WIDTH / 2, HEIGHT / 4});
  step(3);
  EXPECT_GT(body.velocity().y, 0) << "pushed up";
  EXPECT_EQ(body.velocity().x, flappy.speed);
}

}  // namespace
