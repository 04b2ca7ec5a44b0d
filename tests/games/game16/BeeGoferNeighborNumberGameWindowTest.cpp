// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/core/SceneObject.h"
#include "scenes/Game16Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game16Window = WindowSceneTest;
using Games::Game16::BeeGoferNeighborNumberGame;

// Checks that real mouse clicks reach the figures: one wrong tap, then the two right ones, with
// the hearts showing the lives.
TEST_F(Game16Window, AWrongFigureAndThenBothNeighboursClickedWithTheMouse) {
  open(scenes::Game16Content::SCENE);
  auto& game = *platform::SceneObject::find("BeeGoferNeighborNumberGame")->getComponent<BeeGoferNeighborNumberGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  // Read before the clicks, while the first question is open.
  const int n = game.CurrentNumber();

  click("Gofer0");
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "n itself costs the last heart";
  // Clicks the neighbours in whatever order the figures hold them. Figure 0 is left out because it
  // shows n.
  for (size_t i = 1; i < game.gofers.size(); ++i) {
    const int number =
        static_cast<int>(BeeGoferNeighborNumberGame::NumberDisplay(*game.gofers[i])->CurrentChildIndex());
    if (std::abs(number - n) == 1) click(game.gofers[i]->sceneObject().name());
  }
  EXPECT_EQ(game.Found(), 2);
  EXPECT_FALSE(game.CanClick()) << "both found close the question";
  // Hearts go out from the highest index down, so heart 1 still lit means just one life was lost.
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
