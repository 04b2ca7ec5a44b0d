/*
 * Drives the close button of a chapter's game with mouse clicks and the Escape key and checks
 * where it leads. The fixture enters a game scene, holds scene loads so that a request stays
 * visible in the navigator, and records navigation starts. A close moves the chapter's
 * currentIndex back and opens the chapter screen, or opens the main menu if no chapter is current.
 * It also turns canExit false, so it works once; a close asked for during a pending load leaves
 * canExit alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChapterGameTest.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/testing/input/ScriptedInput.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/chapter/GameCloseButton.h"

using chapters::ActionType;
using events::MouseEventType;

namespace {

class ChapterGameCloseButtonTest : public ChapterGameTest {
 protected:
  void SetUp() override {
    ChapterGameTest::SetUp();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    enter("cap2game3");
    holdLoads();
    recordStarts();
  }
  void TearDown() override {
    // The scripted input was built on engine(), so it goes before the base class tears down.
    input.reset();
    ChapterGameTest::TearDown();
  }

  VyrUtils::Interface::GameCloseButton& button() {
    platform::SceneObject& o = object("Close");
    o.addComponent<platform::BoxCollider2D>().setSize({1, 1});
    auto& b = o.addComponent<VyrUtils::Interface::GameCloseButton>();
    // The step lets the new button start. This helper adds no MouseEventSystem itself, yet clickOn
    // needs one on the object by then.
    step();
    return b;
  }
  static void clickOn(VyrUtils::Interface::GameCloseButton& b) {
    b.sceneObject().getComponent<events::MouseEventSystem>()->dispatchMouse(MouseEventType::CLICK);
  }
  void pressEscape() {
    input->pressKey(platform::KeyCode::ESCAPE);
    step();
    input->releaseKey(platform::KeyCode::ESCAPE);
    step();
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
};

TEST_F(ChapterGameCloseButtonTest, StepsBackOverPlaceholdersToTheActionBeforeTheGameAndOpensTheChapterScreenOnce) {
  struct Case {
    std::vector<ActionType> types;
    int32_t from;
    int32_t to;
  } const cases[] = {
      {{ActionType::MOVIE, ActionType::NONE, ActionType::GAME}, 2, 0},
      {{ActionType::MOVIE, ActionType::GAME}, 1, 0},
      {{ActionType::MOVIE, ActionType::MOVIE, ActionType::GAME}, 2, 1},
      // Never before the first action, even when it is a placeholder.
      {{ActionType::NONE, ActionType::NONE, ActionType::GAME}, 2, 0},
      {{ActionType::GAME}, 0, 0},
  };
  // In the first case the walk back from index 2 passes the placeholder at 1 and stops at 0; with
  // two movies before the game it stops at 1. A lone game at index 0 stays there, and the chapter
  // screen still opens.
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " of " + std::to_string(c.types.size()));
    // The chapter list is static and would otherwise carry the previous case's chapters into this
    // one.
    chapters::ActionList::chapters.clear();
    std::vector<chapters::InterfaceAction> actions;
    for (ActionType type : c.types) actions.push_back(action(type, type == ActionType::GAME ? "cap2game3" : "m"));
    auto& chapter = currentChapter(1, actions, c.from);
    starts.clear();
    auto& b = button();

    clickOn(b);
    EXPECT_EQ(chapter.currentIndex, c.to);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(isStart(starts[0], TargetType::CAPITOL, ""));
    EXPECT_EQ(navigator().sceneToLoad(), "Interface_Capitol");
    EXPECT_FALSE(b.canExit);

    // Once per scene, even after that load is over.
    finishLoad();
    clickOn(b);
    pressEscape();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(chapter.currentIndex, c.to);
    platform::destroy(&b.sceneObject());
    step();
  }
}

TEST_F(ChapterGameCloseButtonTest, IgnoredWhileALoadIsPendingAndALaterClickWorks) {
  auto& chapter = currentChapter(0, {action(ActionType::MOVIE, "m"), action(ActionType::GAME, "cap2game3")}, 1);
  auto& b = button();
  navigator().LoadLevel("Menu");
  clickOn(b);
  pressEscape();
  // The ignored click and key press must not use up the single close, or the click after
  // finishLoad would do nothing.
  EXPECT_TRUE(b.canExit);
  EXPECT_EQ(chapter.currentIndex, 1);
  EXPECT_TRUE(starts.empty());

  finishLoad();
  clickOn(b);
  EXPECT_EQ(chapter.currentIndex, 0);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(ChapterGameCloseButtonTest, EscapeClosesTheGameToo) {
  auto& chapter = currentChapter(0, {action(ActionType::MOVIE, "m"), action(ActionType::GAME, "cap2game3")}, 1);
  auto& b = button();
  pressEscape();
  EXPECT_EQ(chapter.currentIndex, 0);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_TRUE(isStart(starts[0], TargetType::CAPITOL, ""));
  EXPECT_FALSE(b.canExit);
}

TEST_F(ChapterGameCloseButtonTest, WithoutAChapterItReturnsToTheMainMenuOnce) {
  // An index of -1 means no chapter is current. The main menu is then loaded without any START
  // event, which is why starts stays empty below.
  chapters::ActionList::currentChapterIndex = -1;
  auto& b = button();
  clickOn(b);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
  EXPECT_TRUE(starts.empty());
  EXPECT_FALSE(b.canExit);
  finishLoad();
  clickOn(b);
  EXPECT_FALSE(navigator().isLoading());
}

}  // namespace
