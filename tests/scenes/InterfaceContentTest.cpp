// The main menu as the app builds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"
#include "scenes/ChaptersContent.h"
#include "scenes/InterfaceContent.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapButton.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/buttons/ClickableButton.h"
#include "src/shell/buttons/FolderButton.h"
#include "src/shell/buttons/GameButton.h"
#include "src/shell/buttons/InterfaceClickableObjectsManager.h"
#include "src/shell/buttons/InterfaceCloseButton.h"
#include "src/shell/buttons/PlayStoreButton.h"
#include "src/shell/buttons/ScalePulser.h"
#include "src/shell/buttons/SiteButton.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/menu/MainInterface.h"
#include "tests/support/SceneTest.h"

using shell::InterfaceClickableObjectsManager;
using TargetType = shell::NavigationEventParams::NavigationTargetType;

namespace {

// Prepares what the menu reads before it opens: the chapters, a product configuration and a save
// state in which the intro has been played. Tests then open the scene through menu(), or directly
// when they need to see its first moments.
class InterfaceContent : public SceneTest {
 protected:
  // The order matters at the end: the console is cleared last, so the errors and warnings a test
  // looks at come from opening the menu and not from this preparation.
  void SetUp() override {
    SceneTest::SetUp();
    // Chapters go in by their order in the content, and that order is visible later: cap2 is
    // expected at index 1, counted from 0.
    for (const auto& chapter : scenes::ChaptersContent::chapters()) chapters::ActionList::AddCapitol(chapter.elements);
    // What the first scene leaves behind, on a visit after the first run's intro.
    {
      // Inside the scope nothing wakes, so the fields below are filled before the component
      // starts. The braces end the scope before the save data is touched.
      platform::Engine::BuildScope build(engine());
      auto& config = platform::SceneObject::create("CONFIG").addComponent<shell::ProductConfig>();
      config.SAVEFILE_FOLDER_NAME = "Workbook";
      config.SETTINGS_FILE_NAME = "settings";
      config.showVersionText = false;
    }
    data::SaveDataManager::getInstance().playedIntro(true);
    // The test configuration's own complaints about the fields it leaves out.
    clearConsole();
  }
  // Opens the menu and lets its fade run out, so a test can click at once. The returned reference
  // belongs to the open scene.
  InterfaceClickableObjectsManager& menu() {
    auto& kit = open<InterfaceClickableObjectsManager>(scenes::InterfaceContent::SCENE);
    advance(1.6);  // the buttons have faded in
    return kit;
  }
  // Names come in the order findObjectsOfType gives, and the tests compare them with ordered
  // lists. Repeated names are kept, so the size is also the number of components found.
  template <class T>
  static std::vector<std::string> namesOf() {
    std::vector<std::string> names;
    for (auto* c : platform::findObjectsOfType<T>()) names.push_back(c->sceneObject().name());
    return names;
  }
};

}  // namespace

TEST_F(InterfaceContent, HoldsTheChapterAndGameButtonsTheLinksAndTheMenuSounds) {
  auto& kit = menu();
  EXPECT_EQ(namesOf<chapters::CapButton>(), (std::vector<std::string>{"intro", "cap1", "cap2"}));
  // One game button per game scene the app has, in game order.
  std::vector<std::string> games{"intro"};
  // Asks the scene registry which games exist instead of fixing a number. If there were scenes for
  // 1 and 3 alone, the list would be the intro followed by the buttons for 1 and 3.
  for (int n = 1; n <= 18; ++n)
    if (scenes::findScene(shell::GameButton::GAME_SCENE_PREFIX + std::to_string(n)))
      games.push_back(shell::GameButton::GAME_PREFIX + std::to_string(n));
  // Without a single game scene the list would hold just the intro, and a menu with no games would
  // pass the comparison below.
  ASSERT_GT(games.size(), 1u);
  EXPECT_EQ(namesOf<shell::GameButton>(), games);
  for (auto* button : platform::findObjectsOfType<shell::GameButton>()) {
    SCOPED_TRACE(button->sceneObject().name());
    ASSERT_NE(button->overTarget.get(), nullptr);
    // The target must be the very object that comes first among the button's children, so adding a
    // child in front of it breaks this.
    EXPECT_EQ(button->overTarget.get(), &button->transform().children().front()->sceneObject());
    EXPECT_FALSE(button->overTarget->activeSelf());
  }
  EXPECT_EQ(kit.occurrenceType, InterfaceClickableObjectsManager::OccurrenceType::FADE);
  // The chapters' and the games' buttons.
  EXPECT_EQ(kit.clickableButtons.size(), 3 + games.size());
  // The pointer is tested before length() is called, so a clip that failed to load is reported as
  // a failure instead of being dereferenced.
  for (const auto& clip : {kit.enterFXClip, kit.clickFXClip, kit.backgroundClip, kit.onLoadClip})
    EXPECT_TRUE(clip && clip->length() > 0);
  EXPECT_EQ(namesOf<shell::InterfaceCloseButton>(), std::vector<std::string>{"Close"});
  EXPECT_EQ(namesOf<shell::SiteButton>().size(), 1u);
  EXPECT_EQ(namesOf<shell::PlayStoreButton>().size(), 1u);
  // The folder button hides itself at once.
  EXPECT_TRUE(namesOf<shell::FolderButton>().empty());
  EXPECT_EQ(namesOf<shell::ClickableButton>(), std::vector<std::string>{"Title"});
  // The notebook's button waits for its scene.
  EXPECT_EQ(scenes::findScene(scenes::InterfaceContent::NOTEBOOK_SCENE) != nullptr,
            platform::SceneObject::find(scenes::InterfaceContent::NOTEBOOK_SCENE) != nullptr);
  ASSERT_NE(platform::findObjectOfType<shell::SceneInitMonitor>(), nullptr);
  EXPECT_TRUE(platform::findObjectOfType<shell::SceneInitMonitor>()->IsInitDone());
  EXPECT_TRUE(messages(platform::LogType::ERROR).empty());
  EXPECT_TRUE(messages(platform::LogType::WARNING).empty())
      << testing::PrintToString(messages(platform::LogType::WARNING));
}

TEST_F(InterfaceContent, AChapterButtonOpensItsChapterAndAGameButtonItsGame) {
  menu();
  click("cap2");
  // The index counts from 0 and leaves out the intro's button, so the second chapter is 1.
  EXPECT_EQ(chapters::ActionList::currentChapterIndex, 1);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].targetType, TargetType::CAPITOL);
  // A game button waits while a load is pending.
  click("game1");
  // Still the one request from cap2: the click on the game was dropped, not queued, which the next
  // count confirms after the load is finished.
  EXPECT_EQ(starts.size(), 1u);
  finishLoad();
  // Emptied so that starts[0] below is the game's request and not the chapter's.
  starts.clear();
  click("game1");
  ASSERT_EQ(starts.size(), 1u);
  // A game button leads to a movie first, so the target is MOVIE and the file to play has been
  // filed along with it.
  EXPECT_EQ(starts[0].targetType, TargetType::MOVIE);
  EXPECT_EQ(filedMovie(), "c4i1.mp4");
}

TEST_F(InterfaceContent, TheMenuChimesAsItOpens) {
  // Does not use menu(), which runs 1.6 seconds ahead; the sound is looked for two steps after
  // opening.
  open<InterfaceClickableObjectsManager>(scenes::InterfaceContent::SCENE);
  step(2);
  EXPECT_EQ(playingOn("SFX"), std::vector<std::string>{"onLoad"});
}

TEST_F(InterfaceContent, TheDialogsWaitHiddenBeforeTheCameraUnderTheLoadingScreen) {
  menu();
  auto* main = platform::findObjectOfType<shell::MainInterface>();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->hasIntro);
  EXPECT_TRUE(main->introIsOffline);
  EXPECT_FALSE(main->versionIndicator);
  ASSERT_TRUE(main->settingsButton && main->cuprinsButton);
  EXPECT_EQ(main->settingsButton->name(), "Setări");
  EXPECT_EQ(main->cuprinsButton->name(), "Cuprins");
  const VyrUtils::Interface::UI::InterfaceCanvasElement* dialogs[] = {
      main->settingsCanvas.get(), main->cuprinsCanvas.get(), main->messageBox.get()};
  // Holds the three dialogs to one rule: inactive, drawn through the main camera, and on
  // foreground9. The layer test places foreground9 directly below ui9, the last layer, so a dialog
  // moved to ui9 would no longer be under it.
  for (const auto* dialog : dialogs) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->sceneObject().activeSelf()) << dialog->sceneObject().name();
    auto* canvas = dialog->getComponent<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), platform::RenderMode::SCREEN_SPACE_CAMERA);
    EXPECT_EQ(canvas->worldCamera(), platform::Camera::main());
    EXPECT_EQ(canvas->sortingLayerName(), "foreground9");
  }
  // Calls the click handler directly with no sender, then steps once before the contents dialog is
  // read.
  main->cuprinsClicked(nullptr, events::MouseEventType::CLICK);
  step();
  // Chapter 2's game is the counting game, as in chapter 1.
  auto* items = main->cuprinsCanvas->transform().find("Panel/Capitolul2Items");
  ASSERT_TRUE(items);
  EXPECT_EQ(items->sceneObject().getComponent<platform::Text>()->text(), "Lecția 1 · Cântec · Jocul 1");
  auto& line = main->cuprinsCanvas->transform().find("Panel/cap1")->sceneObject();
  EXPECT_NE(line.getComponent<chapters::CapButton>(), nullptr);
  // A chapter's line pulses while the pointer is over it.
  auto* pulser = line.getComponent<shell::ScalePulser>();
  ASSERT_NE(pulser, nullptr);
  // The events go straight to the trigger with empty data, so the result does not depend on where
  // the pointer is. Exit has to undo what enter started.
  line.getComponent<platform::EventTrigger>()->onPointerEnter({});
  EXPECT_TRUE(pulser->isShaking);
  line.getComponent<platform::EventTrigger>()->onPointerExit({});
  EXPECT_FALSE(pulser->isShaking);
}
