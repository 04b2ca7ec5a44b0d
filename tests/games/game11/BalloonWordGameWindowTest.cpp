// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game11Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game11Window = WindowSceneTest;

TEST_F(Game11Window, CloudsSwappedAndAWrongCheckClickedWithTheMouse) {
  open(scenes::Game11Content::SCENE);
  auto& game = *platform::SceneObject::find("BalloonWordGame")->getComponent<Games::Game11::BalloonWordGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  // Makes sure the check below is a wrong one; in an ordered layout it would win the word instead.
  ASSERT_FALSE(game.IsGoodOrder());
  click("CheckButton");
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a check out of order costs a life";
  EXPECT_FALSE(game.checkButton->activeSelf());

  auto& a = *game.clouds[0];
  auto& b = *game.clouds[1];
  // The places are noted before the first click because the swap overwrites them.
  const float atA = a.transform().position().x;
  const float atB = b.transform().position().x;
  clickAt(a.transform().position());
  EXPECT_EQ(game.PendingCloud(), &a) << "a click selects the cloud";
  // The first click only selects, so the second cloud still stands where it was noted.
  clickAt(b.transform().position());
  // The swap runs on the window's own clock.
  for (int frame = 0; frame < 600 && !game.CanClick(); ++frame) engine->step();
  // The loop above stops as soon as the game opens again. If the swap never ends, the loop gives
  // up after 600 frames and the test fails here instead of hanging.
  EXPECT_TRUE(game.CanClick());
  EXPECT_FLOAT_EQ(a.transform().position().x, atB);
  EXPECT_FLOAT_EQ(b.transform().position().x, atA);
  EXPECT_TRUE(game.checkButton->activeSelf()) << "the check is back after the swap";
}

}  // namespace
