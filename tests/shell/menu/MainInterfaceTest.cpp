// The main menu's own component on the menu scene as the app builds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Resources.h"
#include "platform/ui/RichText.h"
#include "scenes/ChaptersContent.h"
#include "scenes/InterfaceDialogsContent.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapButton.h"
#include "src/data/SaveDataManager.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/menu/MainInterface.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/video/VideoDownloader.h"
#include "tests/support/SceneTest.h"

using shell::MainInterface;
using Button = MainInterface::MessageBox::MessageBoxButton;
using TargetType = shell::NavigationEventParams::NavigationTargetType;
using events::MouseEventType;

namespace {

// Opens the menu scene with the app's assets and chapters in place. Tests reach the menu either as
// a first run, through open, or as a later visit, through menu. The settings singleton, the action
// list, the movie request and the sound layers are shared statics that the menu reads and writes,
// so each test sets its state before opening the scene.
class MainInterfaceTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::Resources::setRoot(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    // The virtual call picks up the override in MenuAlone because SetUp runs after construction;
    // in the fixture's constructor it would always see the base version.
    if (configured()) {
      // What the first scene leaves behind.
      platform::Engine::BuildScope build(engine());
      auto& config = platform::SceneObject::create("CONFIG").addComponent<shell::ProductConfig>();
      config.SAVEFILE_FOLDER_NAME = "Workbook";
      config.SETTINGS_FILE_NAME = "settings";
    }
    // Fills the list of chapters from the scene content, so that chapter 0 has a first action to
    // play in the auto play test.
    for (const auto& chapter : scenes::ChaptersContent::chapters()) chapters::ActionList::AddCapitol(chapter.elements);
  }
  virtual bool configured() const { return true; }
  // Fetches the singleton on each call instead of keeping a reference, so it stays usable after
  // resetInstance.
  data::SaveDataManager& settings() { return data::SaveDataManager::getInstance(); }
  // The menu on a later visit: the intro has played.
  MainInterface& menu() {
    settings().playedIntro(true);
    return open<MainInterface>("Interface");
  }
  static bool capturing() { return events::MouseEventProccessor::Instance().captureEvents(); }
  static float layer(const char* name) {
    return VyrUtils::Sound::SoundManager::getInstance()->getLayerByName(name)->Volume();
  }
  // A button counts as wired when its mouse event system has at least one subscriber. A button
  // without that component is simply not wired.
  static bool wired(const platform::SceneObject& button) {
    auto* system = button.getComponent<events::MouseEventSystem>();
    return system && system->MouseEvent.hasSubscribers();
  }
};

// The menu opened without the first scene before it.
class MenuAlone : public MainInterfaceTest {
 protected:
  bool configured() const override { return false; }
};

}  // namespace

TEST_F(MainInterfaceTest, TheFirstRunFilesTheIntroStoresThatItPlayedAndWiresNothing) {
  // The rest makes sense only on a first run, so a stored flag from elsewhere ends the test here.
  ASSERT_FALSE(settings().playedIntro());
  auto& main = open<MainInterface>("Interface");
  // Takes the filed request out so that its fields can be checked one by one. Target and previous
  // scene are both the menu, so the movie leads back to it whether it ends or is left.
  auto request = video::MovieConfig::Consume();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->targetMovie, "intro.mp4");
  EXPECT_EQ(request->targetScene, "Interface");
  EXPECT_EQ(request->prevScene, "Interface");
  EXPECT_TRUE(request->skipable);
  EXPECT_TRUE(request->useLoadingScreen);
  EXPECT_FALSE(request->showControlUI);
  EXPECT_FALSE(request->showRestartAndContinue);
  EXPECT_FALSE(request->useActionListForNavigation);
  EXPECT_FALSE(request->hideBackButton);
  EXPECT_EQ(request->type, video::MovieConfig::MovieType::NORMAL) << "a desktop streams the intro as any movie";
  EXPECT_TRUE(chapters::CapButton::isIntroOffline);
  EXPECT_EQ(navigator().sceneToLoad(), "VideoPlayer");
  // Stored before the movie plays: a fresh read of the file says so.
  data::SaveDataManager::resetInstance();
  EXPECT_TRUE(data::SaveDataManager::getInstance().playedIntro());
  // The menu is about to give way to the movie, so its buttons stay without subscribers.
  EXPECT_FALSE(wired(*main.settingsButton));
  EXPECT_FALSE(wired(*main.cuprinsButton));
}

TEST_F(MainInterfaceTest, ALaterVisitWiresTheButtonsAndFilesNoIntro) {
  auto& main = menu();
  EXPECT_FALSE(video::MovieConfig::Exists());
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(wired(*main.settingsButton));
  EXPECT_TRUE(wired(*main.cuprinsButton));
  // No chapter is current while the menu is open; auto play relies on this and does nothing at -1.
  EXPECT_EQ(chapters::ActionList::currentChapterIndex, -1);
}

TEST_F(MainInterfaceTest, WithoutAnIntroTheFirstRunStaysAFirstRun) {
  // The callback runs before the menu starts, which is the moment when it decides about the intro.
  auto& main = open<MainInterface>("Interface", [](MainInterface& m) { m.hasIntro = false; });
  EXPECT_FALSE(video::MovieConfig::Exists());
  // The flag stays down because nothing was played, yet the buttons are wired as on a later visit.
  EXPECT_FALSE(settings().playedIntro());
  EXPECT_TRUE(wired(*main.settingsButton));
}

TEST_F(MainInterfaceTest, TheIntroWaitsForAPendingLoadToEnd) {
  // A load asked for while the menu is being built is still pending when the menu starts.
  open<MainInterface>("Interface", [this](MainInterface&) { ASSERT_TRUE(navigator().LoadLevel("Menu")); });
  ASSERT_TRUE(navigator().isLoading());
  // Several frames pass without effect: filing the movie now would clash with the load under way,
  // and storing the flag would lose the intro for good.
  step(3);
  EXPECT_FALSE(video::MovieConfig::Exists());
  EXPECT_FALSE(settings().playedIntro());
  finishLoad();
  // One frame after the load has ended the waiting menu files the intro and stores the flag.
  step();
  EXPECT_EQ(filedMovie(), "intro.mp4");
  EXPECT_TRUE(settings().playedIntro());
}

TEST_F(MainInterfaceTest, AVolumeChangeReachesOnlyItsLayer) {
  menu();
  // Each change is followed by a look at all three layers, so a handler that sets the wrong layer,
  // or all of them, fails. The untouched ones stay at 1.
  settings().voiceVolume(0.3f);
  EXPECT_FLOAT_EQ(layer("VOICE"), 0.3f);
  EXPECT_FLOAT_EQ(layer("BACKGROUND"), 1);
  EXPECT_FLOAT_EQ(layer("SFX"), 1);
  settings().backgroundVolume(0.2f);
  EXPECT_FLOAT_EQ(layer("BACKGROUND"), 0.2f);
  EXPECT_FLOAT_EQ(layer("VOICE"), 0.3f);
  EXPECT_FLOAT_EQ(layer("SFX"), 1);
}

TEST_F(MainInterfaceTest, VisitsLeaveNoSubscriptionBehindForTheNextScene) {
  const size_t before = settings().SettingsChanged.subscriberCount();
  for (int visit = 0; visit < 3; ++visit) menu();
  // Three visits add one subscription in total, that of the menu now open. Menus that failed to
  // unsubscribe would leave the count at before + 3.
  EXPECT_EQ(settings().SettingsChanged.subscriberCount(), before + 1);
  open("zavad4game1");
  EXPECT_EQ(settings().SettingsChanged.subscriberCount(), before);
  // Raises the event with no menu alive; a handler left behind would now be called on a destroyed
  // component.
  settings().sfxVolume(0.4f);
  EXPECT_FLOAT_EQ(settings().sfxVolume(), 0.4f);
}

TEST_F(MainInterfaceTest, OnlyOneDialogIsOpenAndCaptureComesBackAtTheSecondEndOfFrame) {
  auto& main = menu();
  main.settingsButtonClick(nullptr, MouseEventType::CLICK);
  EXPECT_TRUE(main.settingsCanvas->sceneObject().activeSelf());
  EXPECT_FALSE(capturing());
  int settingsClosed = 0;
  main.settingsCanvas->ElementClosed.subscribe([&settingsClosed](auto*) { ++settingsClosed; });
  // Opening the contents first puts the settings dialog away, and at this point its listeners have
  // not been told of a close.
  main.cuprinsClicked(nullptr, MouseEventType::CLICK);
  EXPECT_FALSE(main.settingsCanvas->sceneObject().activeSelf());
  EXPECT_TRUE(main.cuprinsCanvas->sceneObject().activeSelf());
  EXPECT_EQ(main.activeCanvas.get(), main.cuprinsCanvas.get());
  EXPECT_EQ(settingsClosed, 0);

  main.cuprinsCanvas->closeMe();
  // The close is told 0.1 s later; from then two ends of frame pass before capture is back.
  while (main.cuprinsCanvas->isInvoking("dispatchClosed")) step();
  // The loop ends with the step in which the close was told, so one end of frame has passed and
  // capture must still be off. The next step brings the second.
  EXPECT_FALSE(capturing());
  step();
  EXPECT_TRUE(capturing());
  EXPECT_FALSE(main.activeCanvas);
  EXPECT_FALSE(main.messageBox->sceneObject().activeSelf());
}

TEST_F(MainInterfaceTest, WithOfflineStorageAndNoVideoCheckAClosedDialogShowsTheRestartNotice) {
  settings().OfflineVideoStorage(true);
  // The notice depends on this static state as well as on the stored flag, so the test confirms it
  // before opening the menu.
  ASSERT_EQ(video::VideoDownloader::VideoState, video::VideoDownloader::State::CEHCK_NOT_RUN);
  auto& main = menu();
  main.settingsButtonClick(nullptr, MouseEventType::CLICK);
  main.settingsCanvas->closeMe();
  step(2);
  ASSERT_TRUE(main.messageBox->sceneObject().activeSelf());
  // The box takes over as the active canvas once the settings dialog is gone, so still only one is
  // open.
  EXPECT_EQ(main.activeCanvas.get(), main.messageBox.get());
  EXPECT_EQ(main.messageBox->textField->text(), "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
  EXPECT_TRUE(main.messageBox->okButton->sceneObject().activeSelf());
  EXPECT_FALSE(main.messageBox->yesButton->sceneObject().activeSelf());
}

TEST_F(MainInterfaceTest, AResolutionLeftAloneFor15SecondsGoesBackAndYesKeepsIt) {
  auto& main = menu();
  auto& screen = platform::app::Screen::current();
  const platform::app::Resolution old = screen.currentResolution();
  // Both the screen's and the stored resolution are copied first, since the request changes the
  // screen at once, before the question is answered.
  const platform::app::Resolution stored = settings().resolution();
  main.resolutionChangeRequested("800x600");
  EXPECT_EQ(screen.width(), 800);
  EXPECT_EQ(screen.height(), 600);
  ASSERT_TRUE(main.messageBox->sceneObject().activeSelf());
  EXPECT_EQ(main.messageBox->textField->text(),
            "Dorești să păstrezi această rezoluție?\r\nÎn 15 secunde vei reveni la rezoluția anterioară.");
  // Fifteen seconds of countdown plus a little for the frame after zero, in which the box answers
  // no and the old size returns.
  advance(15.2);
  EXPECT_EQ(screen.width(), old.width);
  EXPECT_EQ(screen.height(), old.height);
  EXPECT_EQ(settings().resolution(), stored);

  main.resolutionChangeRequested("1024x768");
  // Well inside the 15 seconds, so the yes decides. Only this answer writes the new resolution to
  // the settings.
  advance(5);
  main.messageBox->yesButton->onClick.invoke();
  step();
  EXPECT_EQ(screen.width(), 1024);
  EXPECT_EQ(settings().resolution().width, 1024);
  EXPECT_EQ(settings().resolution().height, 768);
  EXPECT_FALSE(main.activeCanvas);
  // A text without width and height cannot be parsed and throws instead of changing the screen.
  EXPECT_THROW(main.resolutionChangeRequested("wide"), std::exception);
}

TEST_F(MainInterfaceTest, AutoPlayPlaysTheCurrentChaptersActionOnlyWhenIdle) {
  auto& main = menu();
  main.doAutoPlay(nullptr, MouseEventType::CLICK);
  EXPECT_TRUE(starts.empty()) << "no chapter is current in the menu";
  chapters::ActionList::currentChapterIndex = 0;
  // With a chapter now current, only the event type stands in the way: pressing down does nothing,
  // a full click plays.
  main.doAutoPlay(nullptr, MouseEventType::DOWN);
  EXPECT_FALSE(video::MovieConfig::Exists());
  main.doAutoPlay(nullptr, MouseEventType::CLICK);
  EXPECT_EQ(filedMovie(), "cap1part1.mp4");
  EXPECT_EQ(chapters::ActionList::chapters[0].currentIndex, 0) << "played without advancing";
}

TEST_F(MenuAlone, WithoutTheConfigurationTheMenuOpensWithoutCaptionOrSettingsAndSaysWhy) {
  auto& main = open<MainInterface>("Interface");
  // Five frames leave time for an intro to be filed, so its absence below is not just a matter of
  // looking too early.
  step(5);
  EXPECT_FALSE(main.settings);
  EXPECT_TRUE(logged(platform::LogType::WARNING,
                     "No product configuration: the menu shows no version caption and keeps no settings."));
  EXPECT_FALSE(platform::SceneObject::find("VersionText"));
  EXPECT_FALSE(video::MovieConfig::Exists());
  // The contents work without settings, so their button is wired; the settings button has nothing
  // to show and stays unwired.
  EXPECT_TRUE(wired(*main.cuprinsButton));
  EXPECT_FALSE(wired(*main.settingsButton));
}

TEST_F(MainInterfaceTest, WithTheConfigurationTheMenuInstallsTheSettingsAndShowsTheVersion) {
  // Opened as a first run: the settings are installed and the caption is shown even though the
  // intro is due.
  auto& main = open<MainInterface>("Interface");
  EXPECT_EQ(main.settings, data::SettingsFactory::Settings());
  EXPECT_EQ(main.settings, &data::SaveDataManager::getInstance());
  auto* caption = platform::SceneObject::find("VersionText");
  // The caption is dereferenced next, so a missing one has to end the test here.
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->getComponent<platform::RichText>()->text(), "v" + platform::app::Application::version());
}
