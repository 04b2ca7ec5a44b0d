/*
 * Follows the end of a chapter game from die through its outro movie to the restart or continue
 * that comes after it. die stops the sounds, files a movie request in MovieConfig, stores the
 * chapter and game numbers in GameControl and starts a navigation to the video scene. The video
 * navigator then takes that request and acts on it. The chapter's currentIndex stays on the game
 * throughout, and a scene name without a game number leads to the main menu instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ChapterGameTest.h"
#include "platform/audio/AudioClip.h"
#include "src/gamekit/chapter/GameControl.h"
#include "src/gamekit/chapter/MainGameScript.h"
#include "src/sound/SoundManager.h"
#include "src/video/DazezeVideoPlayerNavigator.h"
#include "src/video/MovieConfig.h"

using chapters::ActionType;
using platform::LogType;
using video::MovieConfig;
using VyrUtils::Interface::MainGameScript;

namespace {

class ChapterMainGameScriptTest : public ChapterGameTest {
 protected:
  // Chapter 2 (index 1) at its game.
  chapters::ActionList& chapterTwo() {
    return currentChapter(1,
                          {action(ActionType::MOVIE, "cap2part1"), action(ActionType::GAME, "cap2game3"),
                           action(ActionType::MOVIE, "cap2part2")},
                          1);
  }
};

TEST_F(ChapterMainGameScriptTest, DieStopsTheSoundsFilesTheOutroAndStartsOneMovieNavigation) {
  // Only state 1 counts as a win. In cap2game3 it picks c2o3g.mp4, while 0 and 2 both pick
  // c2o3b.mp4.
  for (int state : {1, 0, 2}) {
    SCOPED_TRACE("state " + std::to_string(state));
    chapters::ActionList::chapters.clear();
    auto& chapter = chapterTwo();
    enter("cap2game3");
    holdLoads();
    starts.clear();
    recordStarts();
    auto sounds = VyrUtils::Sound::SoundManager::getInstance();
    auto clip = sounds->addSound(platform::AudioClip::create("song", 1000, 1, 1000, std::vector<float>(1000)));
    sounds->Play(clip);
    // Without this check the later one would also pass for a clip that had never started.
    ASSERT_TRUE(sounds->IsPlaying(clip));
    auto& game = add<MainGameScript>();

    game.die(state);
    EXPECT_TRUE(game.gameIsDead);
    EXPECT_FALSE(sounds->IsPlaying(clip));
    // Consume takes the request out of MovieConfig. That is what lets the Exists check after the
    // second die show that no new request was filed.
    auto request = MovieConfig::Consume();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->targetMovie, state == 1 ? "c2o3g.mp4" : "c2o3b.mp4");
    EXPECT_EQ(request->targetScene, "Interface_Capitol");
    EXPECT_EQ(request->prevScene, "cap2game3");
    EXPECT_TRUE(request->skipable);
    EXPECT_TRUE(request->useLoadingScreen);
    EXPECT_FALSE(request->showControlUI);
    EXPECT_TRUE(request->showRestartAndContinue);
    EXPECT_TRUE(request->useActionListForNavigation);
    EXPECT_EQ(request->type, MovieConfig::MovieType::NORMAL);
    EXPECT_FALSE(request->hideBackButton);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(isStart(starts[0], TargetType::MOVIE, ""));
    EXPECT_EQ(navigator().sceneToLoad(), "VideoPlayer");
    // The play list stays on the game for the outro's restart and continue.
    EXPECT_EQ(chapter.currentIndex, 1);
    EXPECT_EQ(VyrUtils::Interface::GameControl::lastOutroCapIndex, 2);
    EXPECT_EQ(VyrUtils::Interface::GameControl::lastOutroGameIndex, 3);

    // With the first load over, a second navigation would show up in isLoading, so the refusal
    // below is due to the game being dead and not to a busy navigator.
    finishLoad();
    game.die(state);
    EXPECT_TRUE(logged(LogType::WARNING, "Cannot call die more than 1 time!!!"));
    EXPECT_FALSE(MovieConfig::Exists());
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_FALSE(navigator().isLoading());
    // The next state looks for the same warning, so this round's messages must not be left in the
    // log.
    clearConsole();
  }
}

TEST_F(ChapterMainGameScriptTest, TheOutroWaitsAtItsEndRestartReloadsTheGameAndContinueLeaves) {
  auto& chapter = chapterTwo();
  enter("cap2game3");
  holdLoads();
  add<MainGameScript>().die(1);
  finishLoad();
  enter("VideoPlayer");
  auto& movieNavigator = add<video::DazezeVideoPlayerNavigator>("Navigator");
  // The navigator is handed the very request that die filed, as the test consumes it here itself.
  movieNavigator.config = MovieConfig::Consume();
  ASSERT_TRUE(movieNavigator.config);

  // The end of the video alone leads nowhere: the request asked for the restart and continue
  // buttons, so the scene waits for one of them.
  movieNavigator.videoDone();
  EXPECT_FALSE(navigator().isLoading());
  EXPECT_EQ(chapter.currentIndex, 1);

  // Restart goes back to the request's prevScene, cap2game3, and leaves the chapter's position on
  // the game.
  movieNavigator.doRestart();
  EXPECT_EQ(navigator().sceneToLoad(), "cap2game3");
  EXPECT_EQ(chapter.currentIndex, 1);
  finishLoad();

  movieNavigator.doContinue();
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
}

TEST_F(ChapterMainGameScriptTest, ASceneWithoutAGameNumberGoesBackToTheMainMenu) {
  auto& chapter = chapterTwo();
  // The name contains "game" but no digits, so no outro can be chosen. This is settled before a
  // request is filed or a START event is raised, and the chapter keeps its position.
  enter("gameover");
  holdLoads();
  recordStarts();
  add<MainGameScript>().die(1);
  EXPECT_TRUE(logged(LogType::ERROR, "Scene gameover has no game number"));
  EXPECT_FALSE(MovieConfig::Exists());
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
  EXPECT_EQ(chapter.currentIndex, 1);
}

}  // namespace
