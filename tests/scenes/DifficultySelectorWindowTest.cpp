// The difficulty choice clicked with the mouse, through a real window's event pump.
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "scenes/DifficultySelectorContent.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/ActionSubType.h"
#include "src/chapters/ActionType.h"
#include "src/gamekit/chapter/DificultyLevel.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using DifficultySelectorWindow = WindowSceneTest;

TEST_F(DifficultySelectorWindow, TheMediumButtonAnswersTheMouseAndTheGameFollows) {
  using chapters::ActionSubType;
  using chapters::ActionType;
  chapters::ActionList::AddCapitol({{ActionType::GAME, "zavad4game1", ActionSubType::GAME_DIFICULTY},
                                    {ActionType::GAME, "zavad4game1", ActionSubType::NONE}});
  chapters::ActionList::currentChapterIndex = 0;
  VyrUtils::Interface::DificultyLevel::SelectedDifficulty = 1;
  open(scenes::DifficultySelectorContent::SCENE);
  // The selector gives the buttons their pointer components as it starts.
  engine->step();

  click("medieButton");
  EXPECT_EQ(VyrUtils::Interface::DificultyLevel::SelectedDifficulty, 0);
  EXPECT_EQ(chapters::ActionList::chapters[0].currentIndex, 1);
  // Without a loading screen the game's scene replaces the choice at once.
  engine->step();
  EXPECT_EQ(platform::SceneManager::get().activeSceneName(), "zavad4game1");
}

}  // namespace
