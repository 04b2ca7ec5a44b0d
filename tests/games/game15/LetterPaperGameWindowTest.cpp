// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "scenes/Game15Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Game15Window = WindowSceneTest;

TEST_F(Game15Window, AWrongAndThenTheRightPaperClickedWithTheMouse) {
  open(scenes::Game15Content::SCENE);
  auto& game = *platform::SceneObject::find("LetterPaperGame")->getComponent<Games::Game15::LetterPaperGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  const int asked = game.CurrentPaper();
  // Stops before a negative value is cast to an index further down.
  ASSERT_GE(asked, 0);

  // No paper is found yet, so any but the asked one is wrong: paper 0 serves, or paper 1 when 0 is
  // asked.
  click(game.papers[asked == 0 ? 1 : 0]->name());
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong paper costs the last heart";
  click(game.papers[static_cast<size_t>(asked)]->name());
  EXPECT_EQ(game.ClickedPapers().size(), 1u) << "the right paper is found";
  // Compares with the saved index, since the good click has already moved the game to another
  // paper.
  EXPECT_NE(game.CurrentPaper(), asked) << "and the next letter asked at once";
  EXPECT_TRUE(game.CanClick());
  EXPECT_TRUE(lives.hearts[1]->enabled());
}

}  // namespace
