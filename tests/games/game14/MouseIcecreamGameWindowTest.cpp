// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game14Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game14Window = WindowSceneTest;

// The count depends on the picture dealt, so the wrong answer is worked out from it while the test
// runs.
TEST_F(Game14Window, AWrongIceCreamAndThenTheRightOneBuiltWithTheMouse) {
  open(scenes::Game14Content::SCENE);
  auto& game = *platform::SceneObject::find("MouseIcecreamGame")->getComponent<Games::Game14::MouseIcecreamGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  const int count = *Games::Game14::MouseIcecreamGame::countOf(game.CurrentPicture());

  click("Cornet");
  click("Cornet");
  ASSERT_EQ(game.CurrentGlobIndex(), 2);
  // The top scoop takes one off.
  clickAt(game.globe->children[2]->transform().child(1).position());
  ASSERT_EQ(game.CurrentGlobIndex(), 1);
  // One scoop is left here, which is the right answer when the count is 1; a second scoop then
  // makes it wrong. For the other counts one scoop is wrong already.
  if (count == 1) click("Cornet");
  click("CheckButton");
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong ice cream costs the last heart";
  EXPECT_EQ(game.CurrentGlobIndex(), 0);
  EXPECT_TRUE(game.CanClick());
  // The wrong check has emptied the cone, so exactly `count` taps build the answer from zero.
  for (int i = 0; i < count; ++i) click("Cornet");
  click("CheckButton");
  EXPECT_FALSE(game.CanClick()) << "the good answer closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
