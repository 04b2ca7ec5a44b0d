// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game5Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game5Window = WindowSceneTest;
using Games::Game5::RoboLightBulb;

TEST_F(Game5Window, AWrongAndThenTheRightBulbClickedWithTheMouse) {
  open(scenes::Game5Content::SCENE);
  auto& game = *platform::SceneObject::find("RoboNumberSortGame")->getComponent<Games::Game5::RoboNumberSortGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  // A hidden bulb already holds its number, so the answer can be read from the first gap before it
  // lights.
  const int wanted = game.InactiveBulbs()[0]->NumberShown();
  RoboLightBulb* right = nullptr;
  RoboLightBulb* wrong = nullptr;
  // The condition picks which pointer to assign: the bulb with the wanted number goes to right,
  // and wrong ends up as the last of the others.
  for (auto& bulb : game.answerLightBulbs) (bulb->NumberShown() == wanted ? right : wrong) = bulb.get();
  ASSERT_TRUE(right && wrong);

  clickAt(wrong->transform().position());
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong number costs the last heart";
  EXPECT_TRUE(game.CanClick());
  clickAt(right->transform().position());
  EXPECT_FALSE(game.CanClick()) << "the right number closes the gap";
  // Still lit, so the right answer took no further life.
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
