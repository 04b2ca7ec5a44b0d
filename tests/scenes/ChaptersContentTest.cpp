// The chapters' content: their play lists name movies and scenes that exist, and the chapter
// screen shows exactly the actions that have an element.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenes/CapitolContent.h"
#include "scenes/ChaptersContent.h"
#include "scenes/Scenes.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapitolInterface.h"
#include "tests/support/SceneTest.h"

using chapters::ActionList;
using chapters::ActionType;
using chapters::CapitolInterface;

namespace {

// Play lists name their movies without folder or extension; both are added when a file is looked
// up.
const std::filesystem::path MOVIES = std::filesystem::path(WORKBOOK_ASSETS_DIR) / "StreamingAssets";

class ChaptersContent : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Chapters are appended in content order, so a chapter's place in the content is also its
    // index in ActionList.
    for (const auto& chapter : scenes::ChaptersContent::chapters()) ActionList::AddCapitol(chapter.elements);
  }
};

}  // namespace

TEST_F(ChaptersContent, EveryMovieAndSceneAPlayListNamesExists) {
  // An exact count also shows that no chapters were left in the shared list by an earlier test, as
  // SetUp appends to it.
  ASSERT_EQ(ActionList::chapters.size(), 2u);
  for (const auto& chapter : ActionList::chapters) {
    for (const auto& action : chapter.actions) {
      SCOPED_TRACE(action.ToString());
      // A movie target such as cap1part1 is looked up as cap1part1.mp4. Games and jumpers name a
      // scene instead, and other action types are not checked here.
      if (action.type == ActionType::MOVIE) {
        EXPECT_TRUE(std::filesystem::exists(MOVIES / (action.target + ".mp4")));
      }
      if (action.type == ActionType::GAME || action.type == ActionType::JUMPER) {
        EXPECT_NE(scenes::findScene(action.target), nullptr);
      }
    }
  }
}

TEST_F(ChaptersContent, EveryElementMatchesAnActionAndEveryVisualActionHasAnElement) {
  for (int32_t index = 0; index < static_cast<int32_t>(ActionList::chapters.size()); ++index) {
    SCOPED_TRACE("chapter " + std::to_string(index + 1));
    // The index and the reset have to come before the scene is opened, since the screen picks its
    // chapter and its active element from this shared state.
    ActionList::currentChapterIndex = index;
    auto& chapter = ActionList::chapters[static_cast<size_t>(index)];
    chapter.Reset();
    auto& screen = open<CapitolInterface>(scenes::CapitolContent::SCENE);
    const auto elements = screen.currentCapitolElements();
    EXPECT_FALSE(elements.empty());
    for (const auto& ref : elements) {
      SCOPED_TRACE(ref->sceneObject().name());
      // First direction: an element with no matching action makes this call throw.
      EXPECT_NO_THROW(chapter.getActionFromElement(*ref));
      // Only the shown chapter's object is active.
      EXPECT_TRUE(ref->sceneObject().activeInHierarchy());
    }
    for (const auto& action : chapter.actions) {
      // An action whose name yields no identity has no element on the screen and is skipped; the
      // rest must match at least one.
      auto identity = action.parseName();
      if (!identity) continue;
      SCOPED_TRACE(action.ToString());
      bool shown = false;
      for (const auto& ref : elements) shown = shown || ref->isSameElementMetadata(identity.get());
      EXPECT_TRUE(shown);
    }
    // The screen opens on the chapter's first lesson.
    ASSERT_NE(screen.ActiveELement(), nullptr);
    EXPECT_EQ(screen.ActiveELement()->getElementType(), chapters::CapElementType::LESSON);
    EXPECT_EQ(screen.ActiveELement()->getElementID(), 1);
    // Checked inside the loop, so an error is reported under the chapter that caused it.
    EXPECT_TRUE(messages(platform::LogType::ERROR).empty());
  }
}

TEST_F(ChaptersContent, TheChapterScreenWithoutAChapterGoesBackToTheMenu) {
  // An index of -1 stands for no chosen chapter. The screen must then log an error and ask the
  // navigator for the menu.
  ActionList::currentChapterIndex = -1;
  open(scenes::CapitolContent::SCENE);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
  EXPECT_FALSE(messages(platform::LogType::ERROR).empty());
}
