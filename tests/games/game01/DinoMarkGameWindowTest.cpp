// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game1Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game1Window = WindowSceneTest;

// Hearts go out from the highest index: one lost life turns off hearts[2]. Checking hearts[1] at
// the end shows that the right answer cost nothing.
TEST_F(Game1Window, AWrongAndThenTheRightButtonClickedWithTheMouse) {
  open(scenes::Game1Content::SCENE);
  auto& game = *platform::SceneObject::find("DinoMarkGame")->getComponent<Games::Game1::DinoMarkGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();

  // 1 is a wrong answer, because the counts asked are 8, 9 and 10.
  click("Button1");
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong count costs the last heart";
  EXPECT_TRUE(game.CanClick());
  click("Button" + std::to_string(game.MarkCount()));
  EXPECT_FALSE(game.CanClick()) << "the good answer closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
