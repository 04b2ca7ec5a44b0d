// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "scenes/Game8Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game8Window = WindowSceneTest;

TEST_F(Game8Window, AWrongAndThenTheRightSumTypedAndCheckedWithTheMouse) {
  open(scenes::Game8Content::SCENE);
  auto& game = *platform::SceneObject::find("CrayonsCalcGame")->getComponent<Games::Game8::CrayonsCalcGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  const int result = game.Calc()->getResult();

  // Picks a key that is surely wrong: 1, unless the result is 1, in which case 2.
  click("Key" + std::to_string(result == 1 ? 2 : 1));
  EXPECT_TRUE(game.AnswerShown());
  click(scenes::CrayonPieces::CHECK_BUTTON);
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong sum costs the last heart";
  // The wrong number is cleared away, so the next key begins a new answer instead of adding a
  // digit to the old one.
  EXPECT_FALSE(game.AnswerShown());
  // One key is pressed for the whole result, which therefore has to be a single digit.
  click("Key" + std::to_string(result));
  EXPECT_EQ(game.resultTerm->currentNumber, result);
  // Typing alone judges nothing; the question closes on the check button.
  click(scenes::CrayonPieces::CHECK_BUTTON);
  EXPECT_FALSE(game.CanClick()) << "the good sum closes the question";
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
