// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "scenes/Game6Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Games::Game6::LogicShapeGame;
using VyrUtils::Visual::ObjectSequence;
using Game6Window = WindowSceneTest;

// Two levels must agree: the current child of each sequence, and the current child inside that
// child's variants. An answer with the same outer index but another variant does not complete the
// hidden shape.
bool completes(ObjectSequence& answer, ObjectSequence& hidden) {
  auto* mine = LogicShapeGame::variantsOf(answer, answer.CurrentChildIndex());
  auto* wanted = LogicShapeGame::variantsOf(hidden, hidden.CurrentChildIndex());
  return answer.CurrentChildIndex() == hidden.CurrentChildIndex() &&
         mine->CurrentChildIndex() == wanted->CurrentChildIndex();
}

TEST_F(Game6Window, AWrongAndThenTheRightShapeClickedWithTheMouse) {
  open(scenes::Game6Content::SCENE);
  auto& game = *platform::SceneObject::find("LogicShapeGame")->getComponent<LogicShapeGame>();
  auto& lives = *platform::SceneObject::find("Lives")->getComponent<VyrUtils::GameUtil::LifeHUD>();
  std::string good, bad;
  // The scene counts its answers from 1. Each name overwrites the one kept before it, so bad ends
  // as the last answer that does not complete the shape; any such answer serves the test.
  for (int i = 1; i <= scenes::Game6Content::ANSWERS; ++i) {
    const std::string name = "Answer" + std::to_string(i);
    auto& answer = *platform::SceneObject::find(name)->getComponent<ObjectSequence>();
    (completes(answer, *game.AskedShape()) ? good : bad) = name;
  }
  // Both clicks below go by name, so the test stops here unless the draw gave one answer of each
  // kind.
  ASSERT_FALSE(good.empty());
  ASSERT_FALSE(bad.empty());

  click(bad);
  EXPECT_FALSE(lives.hearts[2]->enabled()) << "a wrong shape costs the last heart";
  EXPECT_TRUE(game.CanClick());
  click(good);
  EXPECT_FALSE(game.CanClick()) << "the good answer closes the question";
  // Hearts go out from the highest index down, so hearts[1] still lit after the good click shows
  // that it cost nothing.
  EXPECT_TRUE(lives.hearts[1]->enabled());
  EXPECT_FALSE(game.qMark->activeSelf()) << "the answer takes the question mark's place";
}

}  // namespace
