// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game12Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game12Window = WindowSceneTest;

TEST_F(Game12Window, GlassesMovedAndCheckedWithTheMouse) {
  open(scenes::Game12Content::SCENE);
  auto& game =
      *platform::SceneObject::find("BalanceGlassCountGame")->getComponent<Games::Game12::BalanceGlassCountGame>();
  auto& balance = *game.balance;
  const int left = balance.getLeftActivedGlasses();
  // Takes the nearest count that answers the question: the same as the left for balance, one more
  // for a right lean, one less for a left lean.
  int want = left;
  if (game.CurrentQuestion() == Games::Game12::QuestionType::ANGLE_RIGHT) want = left + 1;
  if (game.CurrentQuestion() == Games::Game12::QuestionType::ANGLE_LEFT) want = left - 1;
  // Each supply glass is clicked once by its name, which works because want is never above the
  // number of glasses.
  for (int i = 1; i <= want; ++i) click("Glass" + std::to_string(i));
  EXPECT_EQ(balance.getRightActivedGlasses(), want);
  click("RightGlass1");
  EXPECT_EQ(balance.getRightActivedGlasses(), want - 1) << "a glass clicked on the pan goes back";
  // The returned glass reappears as Glass1, the first one missing, so clicking it brings the pan
  // back to the wanted count.
  click("Glass1");
  // Lets a frame pass so that the check button is up to date with the pan before it is clicked.
  engine->step();
  click("CheckButton");
  EXPECT_FALSE(game.CanClick()) << "the good check closes the question";
}

}  // namespace
