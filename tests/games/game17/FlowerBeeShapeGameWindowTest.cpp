// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game17Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game17Window = WindowSceneTest;
using Games::Game17::FlowerBeeShapeGame;

// Checks that real mouse clicks at screen positions reach the flowers, wrong one first.
TEST_F(Game17Window, AWrongAndThenTheAskedFlowerClickedWithTheMouse) {
  open(scenes::Game17Content::SCENE);
  auto& game = *platform::SceneObject::find("FlowerBeeShapeGame")->getComponent<FlowerBeeShapeGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  const auto asked = static_cast<size_t>(game.AskedShapeIndex());
  // Gives the position of the look on show, which is the part of the flower that takes the click.
  auto look = [&](size_t i) {
    return FlowerBeeShapeGame::LookSequence(*game.Flowers[i])->CurrentChild()->transform().position();
  };

  // The remainder wraps past the end: with six flowers and flower 5 asked, flower 0 is clicked.
  clickAt(look((asked + 1) % game.Flowers.size()));
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "another flower costs the last heart";
  EXPECT_TRUE(game.CanClick());
  clickAt(look(asked));
  EXPECT_FALSE(game.CanClick()) << "the asked flower sends the bee";
  // A single life is gone, as the right flower costs nothing.
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
