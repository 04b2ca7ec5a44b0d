/*
 * Runs the full screen player against scripted copies, scripted input and a navigator that records
 * the calls it gets. A test files a movie request, builds the scene and steps frames; the player
 * consumes the request, opens the file in place or through a temporary copy, and reports what
 * should happen next to the navigator. The request has to be filed before build(), or before
 * GetConfig() when a movie is loaded into a player that already runs. The last test swaps the
 * recording navigator for the real one and its play list.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "PlayerFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Resources.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/InterfaceAction.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/video/DefaultVideoPlayerNavigator.h"
#include "src/video/FullscreenPlayer.h"

using namespace video;
using namespace video::testing;
using platform::LogType;
using platform::VideoEventType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Adds the steps these tests share to PlayerTest. Most expectations read nav->calls, which grows
// through a whole test, so each check lists the earlier calls as well.
class FullscreenPlayerTest : public PlayerTest {
 protected:
  // Builds the scene with `movie` requested and steps until the movie reports ready.
  FullscreenPlayer& playing(const std::string& movie = "lesson.mp4") {
    request(movie);
    build();
    step(3);
    // An EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns a reference. The test goes on even if the movie is not ready.
    EXPECT_TRUE(player->checkVideo());
    return *player;
  }
  // Sends the event that tells the player the loading screen is gone. Until it arrives
  // sceneLoadFinished is unset and the skip key is ignored.
  void complete() {
    shell::NavigationEventSystem::getInstance()->dispatchNavivigationCompleteEvent(
        std::make_shared<shell::NavigationEventParams>(shell::NavigationEventParams::EventType::COMPLETE,
                                                       shell::NavigationEventParams::NavigationTargetType::MOVIE, ""));
  }
  // Gives the key one frame down and one frame up, so that a following press is seen as a new one.
  void press(platform::KeyCode key) {
    input->pressKey(key);
    step();
    input->releaseKey(key);
    step();
  }
  // Records only what the video raises from here on. The list is shared between the test and the
  // subscriber, so the callback can still write to it whichever of the two lets go first.
  void recordEvents() {
    auto events = std::make_shared<std::vector<VideoEventType>>();
    video().events.subscribe(
        [events](platform::VideoPlayer&, VideoEventType type, platform::VideoErrorCode) { events->push_back(type); });
    events_ = events;
  }
  // Null until recordEvents() has run.
  std::shared_ptr<std::vector<VideoEventType>> events_;
};

// The first row holds the flags of the request, the second the controls expected to show for them.
struct Visibility {
  bool controls, outro, skipable, hideBack;
  bool frame, back, skip, restartAndContinue;
};

class ControlVisibility : public FullscreenPlayerTest, public ::testing::WithParamInterface<Visibility> {};

TEST_P(ControlVisibility, FollowsTheRequestFlags) {
  const Visibility& c = GetParam();
  // request() takes skipable first, unlike the struct, which starts with controls. All four are
  // bools, so a mix-up would still compile.
  request("lesson.mp4", c.skipable, c.controls, c.outro, c.hideBack);
  build();
  step(3);
  EXPECT_EQ(visible(player->buttonFrame.get()), c.frame);
  EXPECT_EQ(visible(player->backButton), c.back);
  EXPECT_EQ(visible(player->skipButton), c.skip);
  EXPECT_EQ(visible(player->restartButton), c.restartAndContinue);
  EXPECT_EQ(visible(player->continueButton), c.restartAndContinue);
  if (c.controls) {
    EXPECT_TRUE(visible(player->pauseButton)) << "the movie plays";
    EXPECT_FALSE(visible(player->playButton));
  }
}

// The rows follow four rules: the frame shows with controls; back shows unless hidden or in an
// outro; skip shows for a skipable movie that is no outro; restart and continue show in an outro
// only. The third row is skipable and an outro, so skip stays hidden. In the last, back is ruled
// out twice.
INSTANTIATE_TEST_SUITE_P(Requests, ControlVisibility,
                         ::testing::Values(
                             // controls, outro, skipable, hide back -> frame, back, skip, restart and continue
                             Visibility{false, false, true, false, false, true, true, false},  // a lesson
                             Visibility{true, false, false, false, true, true, false, false},  // not skipable
                             Visibility{false, true, true, false, false, false, false, true},  // an outro
                             Visibility{false, false, true, true, false, false, true, false},  // back hidden
                             Visibility{true, true, false, true, true, false, false, true}));  // all at once

// The first control used locks the others until GetConfig() loads another request, so a double
// click cannot navigate twice. The test takes the outro's buttons first, then skip and back.
TEST_F(FullscreenPlayerTest, OneControlActsUntilTheNextLoad) {
  request("lesson.mp4", true, false, true);
  build();
  step(3);
  player->continueButton->onClick.invoke();
  player->restartButton->onClick.invoke();
  player->continueButton->onClick.invoke();
  EXPECT_THAT(nav->calls, ElementsAre("doContinue"));

  // Loaded in place again: re-armed, and the outro listeners were wired only once.
  request("other.mp4", true, false, true);
  // Consumes the new request in the running player, without rebuilding the scene. This also frees
  // the controls again.
  player->GetConfig();
  player->restartButton->onClick.invoke();
  player->restartButton->onClick.invoke();
  EXPECT_THAT(nav->calls, ElementsAre("doContinue", "doRestart"));
  // A second listener added by the second outro load would make one click call the navigator
  // twice.
  EXPECT_EQ(player->continueButton->onClick.count(), 1u);
  EXPECT_EQ(player->restartButton->onClick.count(), 1u);

  request("lesson.mp4");
  player->GetConfig();
  auto& skip = player->skipButton->sceneObject();
  for (auto type : {events::MouseEventType::DOWN, events::MouseEventType::UP, events::MouseEventType::ENTER})
    player->skipButton->MouseEvent.raise(&skip, type);
  EXPECT_EQ(nav->calls.size(), 2u) << "only a click skips";
  player->skipButton->MouseEvent.raise(&skip, events::MouseEventType::CLICK);
  // The skip just before has used up this load, so neither this click nor the next reaches the
  // navigator.
  player->backButton->MouseEvent.raise(&player->backButton->sceneObject(), events::MouseEventType::CLICK);
  player->skipButton->MouseEvent.raise(&skip, events::MouseEventType::CLICK);
  EXPECT_THAT(nav->calls, ElementsAre("doContinue", "doRestart", "doSkip"));

  request("lesson.mp4");
  player->GetConfig();
  player->backButton->MouseEvent.raise(&player->backButton->sceneObject(), events::MouseEventType::CLICK);
  EXPECT_THAT(nav->calls, ElementsAre("doContinue", "doRestart", "doSkip", "goBack"));
}

// The key goes through sceneLoadFinished as well as the one-control lock. It ends up as videoDone,
// while a click on the skip button is recorded as doSkip.
TEST_F(FullscreenPlayerTest, EscapeSkipsASkipableLessonOnlyOnceTheLoadingScreenIsGone) {
  playing();
  press(platform::KeyCode::ESCAPE);
  EXPECT_THAT(nav->calls, IsEmpty()) << "no COMPLETE yet";
  complete();
  EXPECT_TRUE(player->sceneLoadFinished);
  // Only one videoDone may come of the two presses, since the first one locks the controls.
  press(platform::KeyCode::ESCAPE);
  press(platform::KeyCode::RETURN);
  EXPECT_THAT(nav->calls, ElementsAre("videoDone"));
  EXPECT_TRUE(monitor->IsInitDone());

  // Neither a lesson that cannot be skipped nor an outro takes the key; the outro's buttons
  // still work afterwards.
  request("lesson.mp4", false);
  // A key that is turned down must not use up the load's one action. That is why the continue
  // button is tried at the end, after RETURN was ignored in the outro.
  player->GetConfig();
  step(3);
  press(platform::KeyCode::ESCAPE);
  request("lesson.mp4", true, false, true);
  player->GetConfig();
  step(3);
  press(platform::KeyCode::RETURN);
  EXPECT_THAT(nav->calls, ElementsAre("videoDone"));
  EXPECT_TRUE(player->sceneLoadFinished) << "stays set for movies loaded in place";
  player->continueButton->onClick.invoke();
  EXPECT_THAT(nav->calls, ElementsAre("videoDone", "doContinue"));
}

// In this mode a movie of the NORMAL type is copied too. The copy lives as long as the movie is
// open: Stop() removes it, Play() makes a new one, and destroying the player removes that.
TEST_F(FullscreenPlayerTest, AFileSystemPlaybackPlaysATemporaryCopyAndCleansIt) {
  useTemporaryCopies();
  scriptCopy("lesson.mp4");
  request("lesson.mp4");
  build();
  // One frame more than the in-place tests take, as the copy has to finish before the movie opens.
  step(4);
  ASSERT_TRUE(player->checkVideo());
  EXPECT_EQ(video().path(), persistent("vyr_tmp.mp4"));
  EXPECT_EQ(slurp(persistent("vyr_tmp.mp4")), slurp(platform::storage::Folders::streamingAssetsPath() / "lesson.mp4"));
  EXPECT_TRUE(monitor->IsInitDone());

  player->Stop();
  EXPECT_FALSE(fs::exists(persistent("vyr_tmp.mp4"))) << "unloading cleans";
  player->Play();
  step(4);
  ASSERT_TRUE(player->checkVideo());
  EXPECT_TRUE(fs::exists(persistent("vyr_tmp.mp4")));

  // The step lets the destruction run its course before the file is looked for.
  platform::destroy(player->sceneObject());
  step();
  EXPECT_FALSE(fs::exists(persistent("vyr_tmp.mp4"))) << "the scene's end cleans";
}

TEST_F(FullscreenPlayerTest, AForcedCopyUnderStreamingAssetsPlaybackGoesWhenThePlayerLetsItGoAndAtQuit) {
  // useTemporaryCopies() is left out on purpose: the playback mode stays with streaming assets,
  // and the movie type alone asks for the copy.
  scriptCopy("lesson.mp4");
  request("lesson.mp4", true, false, false, false, MovieConfig::MovieType::FORCED_TEMP_FILE);
  build();
  step(4);
  EXPECT_EQ(video().path(), persistent("vyr_tmp.mp4"));
  // A second temporary file tells the two clean-ups apart. Stop() may delete just the player's own
  // copy, while quitting sweeps this one away too.
  std::ofstream(persistent("vyr_tmp.wav")) << "not this player's";
  player->Stop();
  EXPECT_FALSE(fs::exists(persistent("vyr_tmp.mp4"))) << "the player's own copy goes with its movie";
  EXPECT_TRUE(fs::exists(persistent("vyr_tmp.wav"))) << "the playback mode still keeps other temporary files";

  // Without a copy the movie opens in place.
  request("other.mp4");
  player->GetConfig();
  step(3);
  EXPECT_EQ(video().path(), platform::storage::Folders::streamingAssetsPath() / "other.mp4");

  request("lesson.mp4", true, false, false, false, MovieConfig::MovieType::FORCED_TEMP_FILE);
  player->GetConfig();
  step(4);
  ASSERT_EQ(video().path(), persistent("vyr_tmp.mp4"));
  // Raised while the copy is open in the video player, so quitting has to deal with a movie that
  // still plays.
  engine().notifyQuit();
  EXPECT_FALSE(fs::exists(persistent("vyr_tmp.mp4"))) << "quitting deletes what is playing";
  EXPECT_FALSE(fs::exists(persistent("vyr_tmp.wav"))) << "and every other temporary file";
}

TEST_F(FullscreenPlayerTest, AForcedCopyGoesWithThePlayerAndACopyFinishedForAnOlderLoadAtOnce) {
  // The copy takes half a second, so it is still under way after the single frame stepped below.
  scriptCopy("lesson.mp4", 0.5);
  request("lesson.mp4", true, false, false, false, MovieConfig::MovieType::FORCED_TEMP_FILE);
  build();
  step();
  ASSERT_TRUE(player->isCopying());
  // This movie opens in place and needs no temporary file, so it does not wait for the copy in
  // progress. Two movies that both need the copy have to take turns, as the next test shows.
  request("other.mp4");
  player->GetConfig();
  step(3);
  EXPECT_EQ(video().path(), platform::storage::Folders::streamingAssetsPath() / "other.mp4");
  // Well past the half second, so the old copy finishes with no load left that wants it.
  advance(1);
  EXPECT_FALSE(player->isCopying());
  EXPECT_FALSE(fs::exists(persistent("vyr_tmp.mp4"))) << "a copy nobody will play is not kept";

  request("lesson.mp4", true, false, false, false, MovieConfig::MovieType::FORCED_TEMP_FILE);
  player->GetConfig();
  advance(1);
  ASSERT_EQ(video().path(), persistent("vyr_tmp.mp4"));
  platform::destroy(player->sceneObject());
  step();
  EXPECT_FALSE(fs::exists(persistent("vyr_tmp.mp4"))) << "the scene's end deletes it";
}

// Both copies are written to the same file, so the second may start only when the first is done.
// The first ends after about 1.0 s and the second 0.5 s later. The check after 0.9 s therefore
// still finds the first one running, and the one after 1.9 s finds the newer movie open.
TEST_F(FullscreenPlayerTest, ALoadDuringACopyWaitsForItAndDropsItsResult) {
  useTemporaryCopies();
  scriptCopy("lesson.mp4", 1.0);
  scriptCopy("other.mp4", 0.5);
  request("lesson.mp4");
  build();
  step();
  recordEvents();
  ASSERT_TRUE(player->isCopying());
  request("other.mp4");
  player->GetConfig();
  advance(0.9);
  EXPECT_TRUE(player->isCopying()) << "the first copy is still being written";
  EXPECT_EQ(http->sent().size(), 1u) << "the second waits for it";
  advance(1.0);
  ASSERT_TRUE(player->checkVideo());
  // One request for each movie: the copy that was overtaken is neither repeated nor cut short.
  EXPECT_EQ(http->sent().size(), 2u);
  EXPECT_EQ(video().path(), persistent("vyr_tmp.mp4"));
  EXPECT_EQ(slurp(persistent("vyr_tmp.mp4")), slurp(platform::storage::Folders::streamingAssetsPath() / "other.mp4"));
  // The length tells the movies apart, as other.mp4 lasts 1 s and lesson.mp4 2 s.
  EXPECT_DOUBLE_EQ(video().length(), 1.0) << "the newer movie";
  // A single ready event shows that the first copy was never opened on the way to the second.
  EXPECT_EQ(std::count(events_->begin(), events_->end(), VideoEventType::READY_TO_PLAY), 1);
}

// The copy outlives the player by up to half a second. Whatever runs at its end must notice that
// the player is gone, or it would log an exception or an error here.
TEST_F(FullscreenPlayerTest, APlayerGoneDuringACopyIsNotTouchedWhenItEnds) {
  useTemporaryCopies();
  scriptCopy("lesson.mp4", 0.5);
  request("lesson.mp4");
  build();
  step();
  ASSERT_TRUE(player->isCopying());
  platform::destroy(player->sceneObject());
  advance(1);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
  EXPECT_TRUE(messages(LogType::ERROR).empty());
}

// Stop() closes the movie but the player still knows which one it was, so Play() can open it again
// without a new request.
TEST_F(FullscreenPlayerTest, PlayAfterStopOpensTheSameMovieAgain) {
  request("lesson.mp4", true, true);
  build();
  step(3);
  const auto path = video().path();
  player->Stop();
  EXPECT_FALSE(player->checkVideo());
  // Black hides the last picture once nothing is open; white, checked after Play(), shows the
  // picture with its own colours. The seek bar likewise drops to an empty range and then gets the
  // 2 s of the movie back.
  EXPECT_EQ(player->display->color(), (platform::Color{0, 0, 0, 1}));
  EXPECT_EQ(player->seekBar->maxValue(), 0);
  EXPECT_TRUE(visible(player->playButton));
  EXPECT_FALSE(visible(player->pauseButton));

  player->Play();
  step(3);
  ASSERT_TRUE(player->checkVideo());
  EXPECT_TRUE(video().isPlaying());
  EXPECT_EQ(video().path(), path);
  EXPECT_EQ(player->display->color(), (platform::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(player->seekBar->maxValue(), 2.0f);
  EXPECT_FALSE(visible(player->playButton));
  EXPECT_TRUE(visible(player->pauseButton));

  player->Pause();
  step();
  EXPECT_FALSE(video().isPlaying());
  EXPECT_TRUE(visible(player->playButton));
}

// While the bar is held the movie stays paused and follows the pointer; letting go resumes it. The
// seek is checked before the release as well as after it, because the picture has to move during
// the drag.
TEST_F(FullscreenPlayerTest, DraggingTheSeekBarPausesAndSeeksAndReleasingPlays) {
  request("lesson.mp4", true, true);
  build();
  step(3);
  advance(0.25);
  EXPECT_NEAR(player->seekBar->value(), video().time(), 1e-4) << "the bar follows the movie";

  // The bar spans x 200..600: three quarters of a 2 s movie is at x 500.
  input->pressMouse(0, {500, 30});
  step(2);
  EXPECT_TRUE(player->seeking);
  EXPECT_FALSE(video().isPlaying());
  EXPECT_NEAR(video().time(), 1.5, 1e-4);
  // x 300 is a quarter of the way along the bar, (300 - 200) / 400, which is 0.5 s of the 2 s
  // movie.
  input->moveMouse({300, 30});
  step();
  EXPECT_NEAR(video().time(), 0.5, 1e-4);
  EXPECT_FALSE(video().isPlaying());
  input->releaseMouse(0);
  step();
  EXPECT_FALSE(player->seeking);
  EXPECT_TRUE(video().isPlaying());
  EXPECT_TRUE(logged(LogType::LOG, "should start seeking!"));
  EXPECT_TRUE(logged(LogType::LOG, "should stop seeking!"));

  // A press elsewhere does not seek.
  input->pressMouse(0, {400, 400});
  step();
  EXPECT_FALSE(player->seeking);
  input->releaseMouse(0);
  step();
}

// A drag changes the sound at once but leaves the stored setting alone until the release, so one
// drag makes one save however many frames it takes.
TEST_F(FullscreenPlayerTest, TheMovieVolumeIsLiveWhileDraggedAndSavedWhenLetGo) {
  request("lesson.mp4", true, true);
  build();
  step(3);
  int saves = 0;
  // Counts changes of the movie volume only; other settings add nothing.
  settings().SettingsChanged.subscribe(
      [&](data::SettingsType type) { saves += type == data::SettingsType::MOVIE_VOLUME; });

  // The slider spans x 650..750.
  input->pressMouse(0, {670, 30});
  step();
  input->moveMouse({700, 30});
  step();
  input->moveMouse({730, 30});
  step();
  // (730 - 650) / 100 is 0.8, heard already while the stored volume is still 1.0.
  EXPECT_NEAR(video().audioVolume(), 0.8f, 1e-4);
  EXPECT_EQ(saves, 0);
  EXPECT_FLOAT_EQ(settings().MovieVolume(), 1.0f);
  input->releaseMouse(0);
  step();
  EXPECT_EQ(saves, 1);
  EXPECT_NEAR(settings().MovieVolume(), 0.8f, 1e-4);

  // A press and release without a drag saves once as well: (680 - 650) / 100 is 0.3.
  input->click({680, 30});
  step();
  EXPECT_EQ(saves, 2);
  EXPECT_NEAR(settings().MovieVolume(), 0.3f, 1e-4);
  EXPECT_NEAR(video().audioVolume(), 0.3f, 1e-4);

  player->volumeSlider->setValue(0.6f);
  EXPECT_EQ(saves, 3) << "set from code, saved at once";
}

TEST_F(FullscreenPlayerTest, AVideoErrorReturnsToTheMenu) {
  request("broken.mp4");
  build();
  step(3);
  // An error leaves for the menu scene by name instead of reporting videoDone, which would count
  // as the movie's normal end.
  EXPECT_THAT(nav->calls, ElementsAre("loadScene Interface"));
  EXPECT_TRUE(logged(LogType::ERROR, "Error playing video:LOAD_FAILED"));
  EXPECT_FALSE(player->checkVideo());
}

TEST_F(FullscreenPlayerTest, WithoutARequestThePlayerGoesBackToTheMenu) {
  // The change of scene is checked on the real scene manager, so the menu has to be registered for
  // it to load.
  platform::SceneManager::registerScene("Interface", [] { platform::SceneObject::create("Menu"); });
  build();
  step(2);
  EXPECT_TRUE(logged(LogType::ERROR, "No MovieConfig was found, it was either already consumed, or never created!"));
  EXPECT_EQ(platform::SceneManager::get().activeSceneName(), "Interface");
}

// A time-out during a copy is logged but does not end the movie, since the copy will still finish.
// The copy takes 5 s and the shortened limit is 2 s: after 2.5 s only the messages are there,
// after 5.5 s the movie plays.
TEST_F(FullscreenPlayerTest, ACopySlowerThanTheMonitorIsKeptAndPlaysWhenDone) {
  useTemporaryCopies();
  scriptCopy("lesson.mp4", 5);
  request("lesson.mp4");
  build();
  step();
  EXPECT_FLOAT_EQ(monitor->Timeout, 10);
  monitor->Timeout = 2;
  // Starts a wait under the lowered limit; the test would otherwise have to outlast the usual 10
  // s, by which time the copy is long done.
  monitor->startRoutine(monitor->WaitForInitDone(0));
  advance(2.5);
  EXPECT_TRUE(logged(LogType::ERROR, "SceneInitMonitor timed out!"));
  EXPECT_TRUE(logged(LogType::ERROR, "The copy of lesson.mp4 is still being written; the movie plays once it is done"));
  EXPECT_THAT(nav->calls, IsEmpty());
  advance(3);
  ASSERT_TRUE(player->checkVideo());
  EXPECT_TRUE(video().isPlaying());
  EXPECT_EQ(video().path(), persistent("vyr_tmp.mp4"));
}

TEST_F(FullscreenPlayerTest, AMonitorTimeOutWithNothingBeingCopiedEndsTheMovie) {
  playing();
  // Raised by hand, with the movie open and no copy running. This is the other side of the test
  // above: with nothing left to wait for, the time-out ends the movie.
  monitor->TimedOut.raise();
  EXPECT_TRUE(logged(LogType::ERROR, "SceneInitMonitor timed out!"));
  EXPECT_THAT(nav->calls, ElementsAre("videoDone"));
}

// A failed copy costs an error message but not the movie, which falls back to the original file.
TEST_F(FullscreenPlayerTest, AFailedCopyOpensTheMovieInPlace) {
  useTemporaryCopies();
  platform::testing::ScriptedResponse failure;
  failure.failure = "disk gone";
  http->respond(assetUrl("lesson.mp4"), failure);
  request("lesson.mp4");
  build();
  step(4);
  EXPECT_TRUE(logged(LogType::ERROR, "Failed to load video from streaming assets!"));
  ASSERT_TRUE(player->checkVideo());
  EXPECT_EQ(video().path(), platform::storage::Folders::streamingAssetsPath() / "lesson.mp4");
}

TEST_F(FullscreenPlayerTest, TheEndOfTheMovieGoesToTheNavigator) {
  playing();
  EXPECT_TRUE(monitor->IsInitDone());
  // lesson.mp4 lasts 2 s, so nothing may be reported at 1.5 s, and the end is passed by 2.5 s.
  advance(1.5);
  EXPECT_THAT(nav->calls, IsEmpty());
  advance(1);
  EXPECT_THAT(nav->calls, ElementsAre("videoDone"));
}

TEST_F(FullscreenPlayerTest, TheNextLessonLoadsInPlace) {
  playing();
  request("other.mp4", false, true);
  player->GetConfig();
  // Checked before any frame is stepped: GetConfig() closes the old movie itself, and the new one
  // becomes ready some frames later.
  EXPECT_FALSE(player->checkVideo()) << "the lesson is closed first";
  // The navigator is given the new request too; with the old one it would decide the next step
  // from the wrong movie.
  EXPECT_EQ(nav->config, player->config);
  EXPECT_EQ(player->config->targetMovie, "other.mp4");
  step(3);
  ASSERT_TRUE(player->checkVideo());
  EXPECT_EQ(video().path(), platform::storage::Folders::streamingAssetsPath() / "other.mp4");
  EXPECT_DOUBLE_EQ(video().length(), 1.0);
  EXPECT_TRUE(visible(player->buttonFrame.get()));
  EXPECT_FALSE(visible(player->skipButton));
  EXPECT_TRUE(player->canClick);
}

// With isDebug set, a player that finds no request files one of its own instead of going back to
// the menu. The file it names has to exist, hence the copy. The visible restart button and the
// hidden skip button show that it asks for an outro.
TEST_F(FullscreenPlayerTest, StartedOnItsOwnThePlayerFilesItsDebugRequest) {
  FullscreenPlayer::isDebug = true;
  std::filesystem::copy_file(platform::storage::Folders::streamingAssetsPath() / "lesson.mp4",
                             platform::storage::Folders::streamingAssetsPath() / "cap1part2.mp4");
  build();
  step(3);
  ASSERT_NE(player->config, nullptr);
  EXPECT_EQ(player->config->targetMovie, "cap1part2.mp4");
  EXPECT_TRUE(player->checkVideo());
  EXPECT_TRUE(visible(player->restartButton));
  EXPECT_FALSE(visible(player->skipButton));
}

}  // namespace

namespace {

// StandaloneLoad() looks in the Video folder under the working path first and then falls back to a
// resource. The resource goes by the bare name, so movies/clip.mp4 finds clip.bytes, whose content
// is played from the temporary file.
TEST_F(FullscreenPlayerTest, TheOtherLoadersUseTheProjectFolderOrAResource) {
  playing();
  const auto resources = tempDir() / "resources";
  fs::create_directories(resources);
  // The 1 s movie stands in for the resource and the 2 s one for the project file, so the length
  // shows which was opened.
  fs::copy_file(platform::storage::Folders::streamingAssetsPath() / "other.mp4", resources / "clip.bytes");
  platform::Resources::setRoot(resources);
  player->StandaloneLoad("movies/clip.mp4");
  step(2);
  EXPECT_EQ(video().path(), persistent("vyr_tmp.mp4")) << "no such file in the project folder: the resource";
  EXPECT_DOUBLE_EQ(video().length(), 1.0);

  const auto projectVideo = platform::storage::Folders::workingPath() / "Video";
  fs::create_directories(projectVideo);
  fs::copy_file(platform::storage::Folders::streamingAssetsPath() / "lesson.mp4", projectVideo / "lesson2.mp4");
  player->StandaloneLoad("lesson2.mp4");
  step(2);
  EXPECT_EQ(video().path(), projectVideo / "lesson2.mp4");
  EXPECT_DOUBLE_EQ(video().length(), 2.0);

  // A name that climbs out of the folder is refused, and a missing resource is only logged.
  // Neither may close the movie that is already open, as the last line checks.
  player->StandaloneLoad("../lesson2.mp4");
  player->LoadFromResources("missing.mp4");
  EXPECT_TRUE(logged(LogType::ERROR, "Refused the movie name \"../lesson2.mp4\""));
  EXPECT_TRUE(logged(LogType::ERROR, "No movie resource named missing"));
  EXPECT_EQ(video().path(), projectVideo / "lesson2.mp4");
}

}  // namespace

namespace {

// The real navigator and play list: a lesson's end runs the next action, which is played here.
TEST_F(FullscreenPlayerTest, AtTheEndOfALessonThePlayListLoadsTheNextOneInPlace) {
  platform::SceneManager::registerScene("VideoPlayer", [] {});
  engine().scenes().loadScene("VideoPlayer");
  // The returned id serves as the current chapter's index. The first action is a lesson part,
  // which gets the control frame, and the second is a plain movie, which does not.
  const int32_t id = chapters::ActionList::AddCapitol(
      {chapters::InterfaceAction(chapters::ActionType::MOVIE, "lesson", chapters::ActionSubType::PART),
       chapters::InterfaceAction(chapters::ActionType::MOVIE, "other", chapters::ActionSubType::NONE)});
  chapters::ActionList::currentChapterIndex = id;
  chapters::ActionList::currentChapter()->currentIndex = 0;
  // Both scene names are empty, so it is the play list that decides what follows the lesson.
  MovieConfig::Create("lesson.mp4", std::string(), std::string(), true, true, true, false, true,
                      MovieConfig::MovieType::NORMAL, false);
  // Passing false keeps the player's own navigator, which the cast below confirms.
  build(false);
  step(3);
  ASSERT_TRUE(player->checkVideo());
  auto* defaultNavigator = player->navigator.get();
  ASSERT_NE(dynamic_cast<DefaultVideoPlayerNavigator*>(defaultNavigator), nullptr);
  EXPECT_TRUE(visible(player->buttonFrame.get()));

  // Runs past the lesson's 2 s. The navigator then moves the list from index 0 to 1, and the next
  // movie's request is consumed by this same player within the call.
  advance(2.5);
  EXPECT_EQ(chapters::ActionList::currentChapter()->currentIndex, 1);
  ASSERT_NE(player->config, nullptr);
  EXPECT_EQ(player->config->targetMovie, "other.mp4");
  EXPECT_EQ(defaultNavigator->config, player->config);
  step(3);
  ASSERT_TRUE(player->checkVideo());
  EXPECT_EQ(video().path(), platform::storage::Folders::streamingAssetsPath() / "other.mp4");
  EXPECT_FALSE(visible(player->buttonFrame.get())) << "not a lesson part";
  // The scene was never left, so the player and navigator built above are still the ones in use.
  EXPECT_EQ(platform::SceneManager::get().activeSceneName(), "VideoPlayer");
}

}  // namespace
