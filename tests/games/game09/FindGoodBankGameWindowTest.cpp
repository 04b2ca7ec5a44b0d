// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game9Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game9Window = WindowSceneTest;

// Clicks go to the benches' positions, so the test covers the way from a point on the screen to
// the right place, which a click by name would not show.
TEST_F(Game9Window, BenchesFoundAndMissedWithTheMouse) {
  open(scenes::Game9Content::SCENE);
  auto& game = *platform::SceneObject::find("FindGoodBankGame")->getComponent<Games::Game9::FindGoodBankGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  const int first = game.CurrentBank();
  clickAt(game.banks[static_cast<size_t>(first)]->transform().position());
  EXPECT_EQ(game.Found(), 1) << "a click on the asked bench finds it";
  EXPECT_EQ(game.SeatedCharacters().size(), 1u);
  EXPECT_TRUE(game.CanClick());
  // The first find has moved the clue on, so the same bench is now a wrong one.
  clickAt(game.banks[static_cast<size_t>(first)]->transform().position());
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "the found bench clicked again costs a life";
  // The index is read again because it changed with the first find; the miss in between left it as
  // it was.
  clickAt(game.banks[static_cast<size_t>(game.CurrentBank())]->transform().position());
  EXPECT_EQ(game.Found(), 2);
  EXPECT_FALSE(game.CanClick()) << "the second find closes the round";
}

}  // namespace
