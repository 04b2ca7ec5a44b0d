// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game13Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game13Window = WindowSceneTest;

// One wrong click and one good one within a single question: a life goes on the first, and the
// question closes on the second.
TEST_F(Game13Window, AWrongAndThenTheRightAnswerClickedWithTheMouse) {
  open(scenes::Game13Content::SCENE);
  auto& game = *platform::SceneObject::find("FruitCalcGame")->getComponent<Games::Game13::FruitCalcGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  const int result = game.CurrentCalc()->calc->getResult();
  platform::SceneObject* good = nullptr;
  platform::SceneObject* wrong = nullptr;
  // The picture a button shows is its answer, so child index 7 stands for the result 7. A pointer
  // stays null when no button fits it, and the assertion below stops the test before either is
  // dereferenced.
  for (auto& button : game.AnswerButtons)
    (static_cast<int>(button->CurrentChildIndex()) == result ? good : wrong) = &button->sceneObject();
  ASSERT_TRUE(good && wrong);

  click(wrong->name());
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong result costs the last heart";
  EXPECT_TRUE(game.CanClick());
  click(good->name());
  EXPECT_FALSE(game.CanClick()) << "the good answer closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
