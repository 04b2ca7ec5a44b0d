// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "scenes/Game10Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game10Window = WindowSceneTest;

TEST_F(Game10Window, AWrongAndThenTheRightDifferenceTypedAndCheckedWithTheMouse) {
  open(scenes::Game10Content::SCENE);
  auto& game = *platform::SceneObject::find("ObjectSubstractionCalcGame")
                    ->getComponent<Games::Game10::ObjectSubstractionCalcGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  // The result is read from the running game, so the test holds for whatever calculation was
  // drawn.
  const int result = game.Calc()->getResult();
  EXPECT_EQ(game.SpawnedLines().size(), static_cast<size_t>(game.Calc()->SecondTerm()));

  // Chooses a key that is sure to be wrong: 1, or 2 when the result itself is 1.
  click("Key" + std::to_string(result == 1 ? 2 : 1));
  EXPECT_TRUE(game.AnswerShown());
  click(scenes::CrayonPieces::CHECK_BUTTON);
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong difference costs the last heart";
  EXPECT_FALSE(game.AnswerShown());
  // No delete key is needed, because the wrong check has already cleared the typed answer. A
  // single key press must give the whole result, so the result has to be a number with a key of
  // its own.
  click("Key" + std::to_string(result));
  EXPECT_EQ(game.resultTerm->currentNumber, result);
  click(scenes::CrayonPieces::CHECK_BUTTON);
  EXPECT_FALSE(game.CanClick()) << "the good difference closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
