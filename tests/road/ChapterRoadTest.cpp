// The app's roads from launch through the main menu, the chapters and a game, with its real
// scenes and generated media, headless; every connectivity probe fails at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/net/BlockingClient.h"
#include "platform/render/Camera.h"
#include "platform/storage/Folders.h"
#include "platform/testing/input/ScriptedInput.h"
#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/StorageTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoServer.h"
#include "scenes/Scenes.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapitolInterface.h"
#include "src/data/HTTPConnectivityTester.h"
#include "src/data/SaveDataManager.h"
#include "src/games/game01/DinoMarkGame.h"
#include "src/shell/Navigator.h"
#include "src/sound/player/AudioPlayer.h"
#include "src/video/FullscreenPlayer.h"
#include "tests/support/SilentProbes.h"

using chapters::ActionList;

namespace {

const std::filesystem::path ASSETS{WORKBOOK_ASSETS_DIR};

class ChapterRoad : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    platform::net::BlockingClient::setTransport(std::make_shared<SilentProbes>());
    http = platform::testing::ScriptedHttp::install(engine());
    platform::storage::Folders::setStreamingAssetsPath(ASSETS / "StreamingAssets");
    platform::AudioClip::setResourcesPath(ASSETS / "Resources");
    scenes::registerAll();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    ASSERT_TRUE(engine().scenes().loadScene(scenes::FIRST_SCENE));
  }
  void TearDown() override {
    input.reset();
    data::HTTPConnectivityTester::JoinProbeThreads();
    StorageTest::TearDown();
  }

  static std::string scene() { return platform::SceneManager::get().activeSceneName(); }
  static bool idleIn(const std::string& name) {
    return scene() == name && !shell::Navigator::getInstance().isLoading();
  }
  // Steps until `done` holds; false when `seconds` of game time pass first.
  bool until(const std::function<bool()>& done, double seconds = 30) {
    const double end = platform::Time::time() + seconds;
    while (!done()) {
      if (platform::Time::time() > end) return false;
      step();
    }
    return true;
  }
  bool arriveIn(const std::string& name) {
    return until([&] { return idleIn(name); });
  }

  static video::FullscreenPlayer* player() { return platform::findObjectOfType<video::FullscreenPlayer>(); }
  // The movie the player plays now; "" outside the movie scene.
  static std::string playing() {
    auto* p = player();
    return p && p->config && p->checkVideo() ? p->config->targetMovie : "";
  }
  bool watch(const std::string& movie) {
    return until([&] { return idleIn("VideoPlayer") && playing() == movie; });
  }
  // The movies the player opened, by file name, from `from` on.
  static std::vector<std::string> opened(size_t from = 0) {
    std::vector<std::string> names;
    const auto& files = platform::VideoServer::current().openedFiles();
    for (size_t i = from; i < files.size(); ++i) names.push_back(files[i].filename().string());
    return names;
  }

  void click(const std::string& name) {
    auto* target = platform::SceneObject::find(name);
    ASSERT_NE(target, nullptr) << name;
    platform::Vec3 at = platform::Camera::main()->worldToScreenPoint(target->transform().position());
    input->click({at.x, at.y});
    step();
  }
  // From launch to the main menu with its buttons faded in.
  void toTheMenu() {
    ASSERT_TRUE(watch("logo.mp4"));
    ASSERT_TRUE(arriveIn("Interface"));
    advance(1.6);
  }

  static std::string marked() {
    auto* screen = platform::findObjectOfType<chapters::CapitolInterface>();
    return screen && screen->ActiveELement() ? screen->ActiveELement()->sceneObject().name() : "";
  }
  static Games::Game1::DinoMarkGame* game() { return platform::findObjectOfType<Games::Game1::DinoMarkGame>(); }

  // Clicks open before the first question is laid out.
  bool asking() {
    return until([] { return game() && game()->CanClick() && game()->MarkCount() > 0; });
  }
  void winTheGame() {
    ASSERT_TRUE(arriveIn("zavad4game1"));
    for (int question = 0; question < 3; ++question) {
      ASSERT_TRUE(asking());
      click("Button" + std::to_string(game()->MarkCount()));
    }
  }
  void loseTheGame() {
    ASSERT_TRUE(arriveIn("zavad4game1"));
    // The counts asked are 8 to 10, so these are wrong every time.
    for (int wrong = 1; wrong <= 3; ++wrong) {
      ASSERT_TRUE(asking());
      click("Button" + std::to_string(wrong));
      advance(0.5);
    }
  }

  std::shared_ptr<platform::testing::ScriptedHttp> http;
  std::unique_ptr<platform::testing::ScriptedInput> input;
};

}  // namespace

TEST_F(ChapterRoad, ChapterOnePlaysItsLessonsAndItsGameInOrderAndReturnsToTheMenu) {
  toTheMenu();
  const size_t afterLogo = opened().size();
  click("cap1");
  ASSERT_TRUE(arriveIn("Interface_Capitol"));
  EXPECT_EQ(marked(), "1");
  EXPECT_TRUE(platform::SceneObject::find("LessonMarker"));
  click("Play");

  ASSERT_TRUE(watch("cap1part1.mp4"));
  EXPECT_TRUE(player()->buttonFrame->sceneObject().activeSelf()) << "a lesson shows its controls";
  // The game's intro follows in the same scene.
  ASSERT_TRUE(watch("c4i1.mp4"));
  winTheGame();

  ASSERT_TRUE(watch("c4o1g.mp4"));
  EXPECT_TRUE(player()->continueButton->sceneObject().activeSelf());
  EXPECT_TRUE(player()->restartButton->sceneObject().activeSelf());
  // This outro does not wait: the last lesson follows in place.
  ASSERT_TRUE(watch("cap1part2.mp4"));
  ASSERT_TRUE(arriveIn("Interface"));
  EXPECT_EQ(ActionList::chapters[0].currentIndex, 3);
  EXPECT_EQ(opened(afterLogo), (std::vector<std::string>{"cap1part1.mp4", "c4i1.mp4", "c4o1g.mp4", "cap1part2.mp4"}));
}

TEST_F(ChapterRoad, BackFromChapterTwosSongMarksItsGameAndALostGameWaitsForContinue) {
  toTheMenu();
  click("cap2");
  ASSERT_TRUE(arriveIn("Interface_Capitol"));
  EXPECT_EQ(marked(), "Partea1");
  click("Play");
  ASSERT_TRUE(watch("cap2part1.mp4"));
  ASSERT_TRUE(watch("cap2cantec.mp4"));
  click("Back");
  ASSERT_TRUE(arriveIn("Interface_Capitol"));
  EXPECT_EQ(marked(), "Joc1");
  EXPECT_EQ(ActionList::chapters[1].currentIndex, 2);
  click("Play");
  // The game goes through the difficulty choice first.
  ASSERT_TRUE(arriveIn("DifficultySelector"));
  click("mareButton");
  loseTheGame();
  EXPECT_EQ(ActionList::chapters[1].currentIndex, 3);

  ASSERT_TRUE(watch("c4o1b.mp4"));
  // Well past its end the outro still waits for a choice.
  advance(15);
  EXPECT_TRUE(idleIn("VideoPlayer"));
  EXPECT_TRUE(player()->continueButton->sceneObject().activeSelf());
  player()->continueButton->onClick.invoke();
  ASSERT_TRUE(arriveIn("Interface"));
}

TEST_F(ChapterRoad, AGameFromTheGamesRowPlaysItsIntroTheGameAndItsOutroThenTheMenu) {
  toTheMenu();
  const size_t afterLogo = opened().size();
  click("game1");
  ASSERT_TRUE(watch("c4i1.mp4"));
  winTheGame();
  ASSERT_TRUE(watch("c4o1g.mp4"));
  ASSERT_TRUE(arriveIn("Interface"));
  EXPECT_EQ(opened(afterLogo), (std::vector<std::string>{"c4i1.mp4", "c4o1g.mp4"}));
  EXPECT_EQ(ActionList::currentChapterIndex, -1);
}

TEST_F(ChapterRoad, ChapterOnesSongButtonOpensTheSongScreenAndItsBackButtonReturnsToTheChapter) {
  toTheMenu();
  click("cap1");
  ASSERT_TRUE(arriveIn("Interface_Capitol"));
  click("Cantec");
  ASSERT_TRUE(arriveIn("AudioPlayer"));
  auto* song = platform::findObjectOfType<VyrUtils::Interface::AudioPlayer>();
  ASSERT_NE(song, nullptr);
  ASSERT_TRUE(song->sound);
  advance(1);
  EXPECT_TRUE(song->sound->isPlaying());
  EXPECT_FLOAT_EQ(song->sound->ActualVolume(), data::SaveDataManager::getInstance().MovieVolume());

  click("Back");
  ASSERT_TRUE(arriveIn("Interface_Capitol"));
  EXPECT_EQ(ActionList::currentChapterIndex, 0);
  EXPECT_EQ(marked(), "1");
}
