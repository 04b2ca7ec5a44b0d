// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "scenes/Game7Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Games::Game7::MipoImageLetterGame;
using Game7Window = WindowSceneTest;

TEST_F(Game7Window, AWrongAndThenTheRightCircleClickedWithTheMouse) {
  open(scenes::Game7Content::SCENE);
  auto& game = *platform::SceneObject::find("MipoImageLetterGame")->getComponent<MipoImageLetterGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  std::string good, bad;
  // Keeps circle names, not pointers, because the clicks go by name. Among the wrong circles the
  // last one wins, which does not matter to the test.
  for (auto& circle : game.answerCircle)
    (MipoImageLetterGame::lettersOf(*circle)->CurrentChild()->name() == game.AskString() ? good : bad) = circle->name();
  // An empty name would mean the layout had no circle of that kind, and the clicks below would
  // have no target.
  ASSERT_FALSE(good.empty());
  ASSERT_FALSE(bad.empty());

  click(bad);
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong letter costs the last heart";
  // Two of the three lives are left, so the question stays open and the same picture can still be
  // answered.
  EXPECT_TRUE(game.CanClick());
  click(good);
  EXPECT_FALSE(game.CanClick()) << "the good answer closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
