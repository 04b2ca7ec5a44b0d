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
#include "tests/road/ChapterRoad.h"
#include "tests/support/SilentProbes.h"

using chapters::ActionList;

TEST_F(ChapterRoad, ChapterOnePlaysItsLessonsAndItsGameInOrderAndReturnsToTheMenu) {
  toTheMenu();
  // The logo and the intro are already in the list of opened files; starting from its size leaves
  // only the movies of this chapter to compare.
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
  // Comes straight after the intro: the helper itself waits for the game's scene before it clicks.
  winTheGame();

  ASSERT_TRUE(watch("c4o1g.mp4"));
  EXPECT_TRUE(player()->continueButton->sceneObject().activeSelf());
  EXPECT_TRUE(player()->restartButton->sceneObject().activeSelf());
  // This outro does not wait: the last lesson follows in place.
  ASSERT_TRUE(watch("cap1part2.mp4"));
  ASSERT_TRUE(arriveIn("Interface"));
  EXPECT_EQ(ActionList::chapters[0].currentIndex, 3);
  // The waits above only look for one movie at a time; the exact list also catches a movie opened
  // twice or one that should not have played.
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
  // Leaving the song with Back does not return to it: the mark and the index have both moved on to
  // the game.
  EXPECT_EQ(ActionList::chapters[1].currentIndex, 2);
  click("Play");
  // The game goes through the difficulty choice first.
  ASSERT_TRUE(arriveIn("DifficultySelector"));
  click("mareButton");
  loseTheGame();
  // A lost game moves the chapter on as well, from 2 to 3; losing changes the outro, not the
  // progress.
  EXPECT_EQ(ActionList::chapters[1].currentIndex, 3);

  ASSERT_TRUE(watch("c4o1b.mp4"));
  // Well past its end the outro still waits for a choice.
  advance(15);
  // Still in the movie scene with no load under way, unlike the outro of the won game in chapter
  // one, which moved on without a click.
  EXPECT_TRUE(idleIn("VideoPlayer"));
  EXPECT_TRUE(player()->continueButton->sceneObject().activeSelf());
  // Calls the button's handler directly instead of clicking, so its place on the screen plays no
  // part here.
  player()->continueButton->onClick.invoke();
  ASSERT_TRUE(arriveIn("Interface"));
}

TEST_F(ChapterRoad, AGameFromTheGamesRowPlaysItsIntroTheGameAndItsOutroThenTheMenu) {
  toTheMenu();
  const size_t afterLogo = opened().size();
  click("game1");
  ASSERT_TRUE(watch("c4i1.mp4"));
  // On this road the game follows its intro directly, with no difficulty choice in between as in
  // chapter two.
  winTheGame();
  ASSERT_TRUE(watch("c4o1g.mp4"));
  ASSERT_TRUE(arriveIn("Interface"));
  EXPECT_EQ(opened(afterLogo), (std::vector<std::string>{"c4i1.mp4", "c4o1g.mp4"}));
  // A game started from the menu belongs to no chapter, which the index shows as -1, and so its
  // outro leads back to the menu and not to a next lesson.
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
  // The song plays at the volume saved for movies.
  EXPECT_FLOAT_EQ(song->sound->ActualVolume(), data::SaveDataManager::getInstance().MovieVolume());

  click("Back");
  ASSERT_TRUE(arriveIn("Interface_Capitol"));
  // The visit to the song screen leaves the chapter's state alone: still the first chapter, index
  // 0, with the same part marked as before.
  EXPECT_EQ(ActionList::currentChapterIndex, 0);
  EXPECT_EQ(marked(), "1");
}
