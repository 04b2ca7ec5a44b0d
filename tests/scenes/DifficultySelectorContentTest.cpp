// The difficulty choice that chapter 2's play list goes through before its game.
#include <gtest/gtest.h>

#include "platform/render/TextMesh.h"
#include "scenes/CapitolContent.h"
#include "scenes/ChaptersContent.h"
#include "scenes/DifficultySelectorContent.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapitolInterface.h"
#include "src/common/camera/VYRCam.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/chapter/DificultyLevel.h"
#include "src/gamekit/chapter/DificultySelector.h"
#include "src/shell/SceneInitMonitor.h"
#include "tests/support/SceneTest.h"

using chapters::ActionList;
using shell::NavigationEventParams;
using TargetType = NavigationEventParams::NavigationTargetType;
using VyrUtils::Interface::DificultyLevel;
using VyrUtils::Interface::DificultySelector;

namespace {

// Fixture that fills the shared ActionList with the chapters before each test. The play list and
// SelectedDifficulty are static and outlive a single scene, so each test first sets the values it
// relies on.
class DifficultySelectorContent : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The tests address chapter 2 as chapters[1], so they depend on the chapters being added in
    // the order chapters() gives them.
    for (const auto& chapter : scenes::ChaptersContent::chapters()) ActionList::AddCapitol(chapter.elements);
  }
  // Chapter 2 from its chapter screen, at its game, to the difficulty choice.
  DificultySelector& fromChapterTwo() {
    // Both indexes count from zero: chapter 1 is the second chapter and entry 2 its third action,
    // the one expected to lead to the difficulty choice.
    ActionList::currentChapterIndex = 1;
    ActionList::chapters[1].currentIndex = 2;
    open(scenes::CapitolContent::SCENE);
    click("Play");
    EXPECT_EQ(navigator().sceneToLoad(), scenes::DifficultySelectorContent::SCENE);
    // EXPECT is used because the ASSERT macros return without a value, which does not compile in a
    // function returning a reference. The emptiness check below therefore guards starts[0].
    EXPECT_EQ(starts.size(), 1u);
    if (!starts.empty()) {
      EXPECT_EQ(starts[0].targetType, TargetType::GAME_DIFICULTY);
      EXPECT_EQ(starts[0].navigationTarget, "zavad4game1");
    }
    // The load must end first, since the selector ignores clicks while one is pending. Clearing
    // starts then lets the callers count just the navigation that the choice itself begins.
    finishLoad();
    starts.clear();
    return open<DificultySelector>(scenes::DifficultySelectorContent::SCENE);
  }
  // Takes the text from a TextMesh on the object or below it. The null check keeps a missing label
  // from ending the test run with a null dereference.
  static std::string text(const platform::SceneObject& o) {
    auto* mesh = o.getComponentInChildren<platform::TextMesh>();
    return mesh ? mesh->text() : "";
  }
};

}  // namespace

TEST_F(DifficultySelectorContent, TheSceneHoldsItsTitleItsTwoButtonsAndIsReady) {
  auto& selector = open<DificultySelector>(scenes::DifficultySelectorContent::SCENE);
  ASSERT_TRUE(platform::Camera::main());
  EXPECT_TRUE(platform::Camera::main()->sceneObject().getComponent<common::VYRCam>());
  ASSERT_TRUE(platform::SceneObject::find("Title"));
  EXPECT_EQ(text(*platform::SceneObject::find("Title")), "Alege nivelul");
  // The texts and components below are read through these two pointers, so the test stops here if
  // either is missing.
  ASSERT_TRUE(selector.medieButton && selector.mareButton);
  EXPECT_EQ(text(*selector.medieButton), "Nivel mediu");
  EXPECT_EQ(text(*selector.mareButton), "Nivel mare");
  // One pointer component each, the selector's own.
  EXPECT_EQ(selector.medieButton->getComponents<events::MouseEventSystem>().size(), 1u);
  EXPECT_EQ(selector.mareButton->getComponents<events::MouseEventSystem>().size(), 1u);
  ASSERT_TRUE(shell::SceneInitMonitor::Instance());
  EXPECT_TRUE(shell::SceneInitMonitor::Instance()->IsInitDone());
}

TEST_F(DifficultySelectorContent, ChapterTwosGameGoesThroughTheChoiceAndTheHardButtonStartsIt) {
  // Starting from 0 means that the 1 expected after the click can come only from the hard button.
  DificultyLevel::SelectedDifficulty = 0;
  auto& selector = fromChapterTwo();
  click("mareButton");
  EXPECT_TRUE(selector.clicked);
  EXPECT_EQ(DificultyLevel::SelectedDifficulty, 1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].targetType, TargetType::GAME);
  EXPECT_EQ(starts[0].navigationTarget, "zavad4game1");
  EXPECT_EQ(navigator().sceneToLoad(), "zavad4game1");
  // The choice moves the play list on by one, from entry 2 to entry 3, and the game starts from
  // there as a plain GAME with the same target.
  EXPECT_EQ(ActionList::chapters[1].currentIndex, 3);

  // Only the first choice counts, even once the game's load is over.
  finishLoad();
  // No load is pending any more, so that cannot be what blocks these clicks. An accepted medium
  // click would set the difficulty back to 0, and another step would move the index past 3.
  click("medieButton");
  click("mareButton");
  EXPECT_EQ(DificultyLevel::SelectedDifficulty, 1);
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_EQ(ActionList::chapters[1].currentIndex, 3);
  EXPECT_TRUE(messages(platform::LogType::ERROR).empty());
}

TEST_F(DifficultySelectorContent, AClickWhileALoadIsPendingIsIgnoredAndTheMediumButtonPicksZero) {
  // Starting from 1 tells the two cases apart: an ignored medium click leaves 1, an accepted one
  // gives 0.
  DificultyLevel::SelectedDifficulty = 1;
  auto& selector = fromChapterTwo();
  // This direct load puts nothing into starts, so the emptiness check below speaks for the click
  // alone.
  navigator().LoadLevel("Interface");
  click("medieButton");
  EXPECT_FALSE(selector.clicked);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(DificultyLevel::SelectedDifficulty, 1);

  // The ignored click must not use up the choice: the same selector accepts the next click once
  // the load is over.
  finishLoad();
  click("medieButton");
  EXPECT_TRUE(selector.clicked);
  EXPECT_EQ(DificultyLevel::SelectedDifficulty, 0);
  EXPECT_EQ(navigator().sceneToLoad(), "zavad4game1");
}

TEST_F(DifficultySelectorContent, WithoutAChapterTheChoiceLeavesForTheMainMenu) {
  // Index -1 stands for no current chapter. The click is still taken, but it logs one error,
  // starts no play list entry and falls back to the Interface scene.
  ActionList::currentChapterIndex = -1;
  auto& selector = open<DificultySelector>(scenes::DifficultySelectorContent::SCENE);
  click("mareButton");
  EXPECT_TRUE(selector.clicked);
  EXPECT_TRUE(messages(platform::LogType::ERROR).size() == 1u);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
}
