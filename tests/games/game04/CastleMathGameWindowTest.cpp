// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game4Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game4Window = WindowSceneTest;
using scenes::Game4Content;

TEST_F(Game4Window, TheOtherNumberBuiltWithPlusAndAWrongAndThenTheRightCheckClickedWithTheMouse) {
  open(Game4Content::SCENE);
  auto& game = *platform::SceneObject::find("CastleMathGame")->getComponent<Games::Game4::CastleMathGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  const int upper = static_cast<int>(game.topNumber->CurrentChildIndex()) + 1;
  auto lower = [&] {
    return game.bottomNumber->sceneObject().activeSelf() ? static_cast<int>(game.bottomNumber->CurrentChildIndex()) + 1
                                                         : 0;
  };

  click(Game4Content::PLUS);
  click(Game4Content::PLUS);
  ASSERT_EQ(lower(), 2);
  // With 8 on top, two presses already make ten, so a third brings the sum to 11 and keeps the
  // first check wrong.
  if (upper == 8) click(Game4Content::PLUS);
  click(Game4Content::CHECK);
  // The hearts go out from the highest index, so with one life lost hearts[2] is off and hearts[1]
  // is still lit.
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong sum costs the last heart";
  EXPECT_EQ(lower(), 0) << "and clears the lower number";

  // The wrong check cleared the entry but kept the question, so the upper number read at the start
  // still holds and counting begins again from nothing: 7 on top takes three presses.
  for (int presses = 0; presses < 10 - upper; ++presses) click(Game4Content::PLUS);
  ASSERT_EQ(lower(), 10 - upper);
  EXPECT_TRUE(game.CanClick());
  click(Game4Content::CHECK);
  EXPECT_FALSE(game.CanClick()) << "the sum of ten closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
