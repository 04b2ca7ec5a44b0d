// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game2Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game2Window = WindowSceneTest;

// The wrong egg has to end up unmarked: left marked, it would make the check a wrong one, keep the
// round open and put out hearts[2].
TEST_F(Game2Window, EggsMarkedAndUnmarkedAndAnExactCheckClickedWithTheMouse) {
  open(scenes::Game2Content::SCENE);
  auto& game = *platform::SceneObject::find("DinoEggGame")->getComponent<Games::Game2::DinoEggGame>();
  // Ends as the last wrong egg in the list; which one it is does not matter.
  Games::Game2::DinoEgg* wrong = nullptr;
  for (auto& egg : game.SpawnedEggs())
    if (!egg->isGoodEgg) wrong = egg.get();
  ASSERT_TRUE(wrong);

  clickAt(wrong->transform().position());
  EXPECT_TRUE(wrong->selected()) << "a click marks the egg";
  clickAt(wrong->transform().position());
  EXPECT_FALSE(wrong->selected()) << "a second click unmarks it";
  // The good eggs are still unmarked here, so one click on each marks exactly the asked kind.
  for (auto& egg : game.SpawnedEggs())
    if (egg->isGoodEgg) clickAt(egg->transform().position());
  click("CheckButton");
  EXPECT_FALSE(game.CanClick()) << "the exact check closes the round";
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  EXPECT_TRUE(lives.hearts[2]->enabled());
}

}  // namespace
