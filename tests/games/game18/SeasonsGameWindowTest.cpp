// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game18Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game18Window = WindowSceneTest;

// The last assertion on hearts[1] shows that only the wrong click cost a life: hearts[2] went
// first and the correct click took nothing more.
TEST_F(Game18Window, AWrongCellAndThenTheNextPathCellClickedWithTheMouse) {
  open(scenes::Game18Content::SCENE);
  auto& game = *platform::SceneObject::find("SeasonsGame")->getComponent<Games::Game18::SeasonsGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();

  Games::Game18::WayCell* wrong = nullptr;
  // There is no break, so the last unused cell that is not the expected one wins; which of them is
  // clicked does not matter.
  for (auto& cell : *game.Grid())
    if (!cell->used && cell.get() != game.NextCell()) wrong = cell.get();
  ASSERT_TRUE(wrong);
  clickAt(wrong->transform().position());
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong cell costs the last heart";
  // NextCell() is asked again after the mistake.
  clickAt(game.NextCell()->transform().position());
  EXPECT_EQ(game.CurrentCellIndex(), 1) << "the path cell clicked is the next step";
  EXPECT_TRUE(game.CanClick());
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
