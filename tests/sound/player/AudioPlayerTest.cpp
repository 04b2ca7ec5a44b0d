// The song screen played through headless on the test clock: its buttons, bars and back button
// used with the scripted mouse.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "src/data/SettingsType.h"
#include "src/shell/NavigationEventParams.h"
#include "src/sound/SoundManager.h"
#include "tests/sound/player/AudioPlayerFixture.h"

using platform::LogType;
using shell::NavigationEventParams;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::Interface::AudioPlayer;

namespace {

// Seconds. The seek bar's maximum is checked against it below, so a point on the bar converts
// directly: 0.5 of the way along is 20 s and 0.75 is 30 s.
constexpr double SONG_LENGTH = 40;

using AudioPlayerPlay = AudioPlayerScene;

}  // namespace

TEST_F(AudioPlayerPlay, StartsPlayingChapterOnesSongFromTheBeginningWithPauseShown) {
  auto& p = openPlayer();
  ASSERT_TRUE(p.sound);
  EXPECT_TRUE(p.sound->isPlaying());
  // Opening the scene already steps a frame, so the song may be slightly past zero.
  EXPECT_LT(position(), 0.1);
  EXPECT_THAT(playingOn("VOICE"), ElementsAre("cap1"));
  EXPECT_TRUE(shown(p.pauseButton.get()));
  EXPECT_FALSE(shown(p.playButton.get()));
  EXPECT_TRUE(shown(p.stopButton.get()));
  EXPECT_FLOAT_EQ(p.seekBar->maxValue(), static_cast<float>(SONG_LENGTH));
  EXPECT_EQ(p.image->CurrentChildIndex(), 0u);
  ASSERT_EQ(p.image->children.size(), 2u);
  EXPECT_TRUE(p.image->children[0]->activeSelf());
  EXPECT_FALSE(p.image->children[1]->activeSelf());
  EXPECT_FLOAT_EQ(p.volume->value(), settings().MovieVolume());
  EXPECT_FLOAT_EQ(p.sound->ActualVolume(), p.volume->value());
  advance(2);
  EXPECT_NEAR(p.seekBar->value(), position(), 1e-3) << "the bar follows the song";
  EXPECT_NEAR(position(), 2, 0.1);
  EXPECT_THAT(messages(LogType::ERROR), IsEmpty());
  EXPECT_THAT(messages(LogType::EXCEPTION), IsEmpty());
}

TEST_F(AudioPlayerPlay, PausePlayStopAndTheEndLeaveTheButtonsAndTheSongAsTheStateSays) {
  auto& p = openPlayer();
  advance(3);
  struct Row {
    const char* what;
    bool instance, playing, playShown;
  };
  // `instance` and `playing` are separate because a paused song keeps its instance, while Stop and
  // the end of the song drop it. Stop stays shown in every state, and exactly one of Play and
  // Pause is shown.
  const auto check = [&](const Row& row) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(p.sound != nullptr, row.instance);
    EXPECT_EQ(p.sound && p.sound->isPlaying(), row.playing);
    EXPECT_EQ(shown(p.playButton.get()), row.playShown);
    EXPECT_EQ(shown(p.pauseButton.get()), !row.playShown);
    EXPECT_TRUE(shown(p.stopButton.get()));
  };

  clickUi(*p.pauseButton);
  check({"paused", true, false, true});
  const double pausedAt = position();
  advance(2);
  EXPECT_NEAR(position(), pausedAt, 1e-6) << "a paused song stays where it is";

  clickUi(*p.playButton);
  check({"resumed", true, true, false});
  advance(1);
  EXPECT_NEAR(position(), pausedAt + 1, 0.1);

  clickUi(*p.stopButton);
  check({"stopped", false, false, true});
  EXPECT_FLOAT_EQ(p.seekBar->value(), 0);
  EXPECT_THAT(playingOn("VOICE"), IsEmpty());

  clickUi(*p.playButton);
  check({"started again", true, true, false});
  // `position` gives -1 when there is no sound, which would pass here too; the row checked just
  // before is what proves that an instance exists.
  EXPECT_LT(position(), 0.1) << "a new instance starts from the beginning";

  // The new instance needs the full 40 s again; the extra half second carries the clock past its
  // end.
  advance(SONG_LENGTH + 0.5);
  check({"finished", false, false, true});
  EXPECT_FLOAT_EQ(p.seekBar->value(), 0);

  // Pause and Stop with nothing playing only show Play.
  p.Pause();
  p.Stop();
  check({"still finished", false, false, true});
}

TEST_F(AudioPlayerPlay, APausedSongDraggedTo30SecondsStaysPausedThereAndPlayResumesFromThere) {
  auto& p = openPlayer();
  advance(10);
  clickUi(*p.pauseButton);
  EXPECT_NEAR(position(), 10, 0.1);

  // The press lands at 0.25 * 40 = 10 s, where the song was paused. Three moves then take the bar
  // through about 16.7 and 23.3 s to 30 s before the release.
  drag(*p.seekBar, 0.25f, 0.75f);
  EXPECT_FALSE(p.seeking);
  EXPECT_NEAR(position(), 30, 0.05);
  EXPECT_FALSE(p.sound->isPlaying());
  EXPECT_TRUE(shown(p.playButton.get()));
  advance(1);
  EXPECT_NEAR(position(), 30, 0.05) << "still paused";
  EXPECT_NEAR(p.seekBar->value(), 30, 0.05);
  EXPECT_TRUE(logged(LogType::LOG, "should start seeking!"));
  EXPECT_TRUE(logged(LogType::LOG, "should stop seeking!"));

  clickUi(*p.playButton);
  advance(1);
  EXPECT_TRUE(p.sound->isPlaying());
  EXPECT_NEAR(position(), 31, 0.1);
}

TEST_F(AudioPlayerPlay, ASongDraggedWhilePlayingGoesOnFromTheReleaseAndCompletesOnceAfterTheRest) {
  auto& p = openPlayer();
  advance(5);
  int completions = 0;
  // Counts for this instance only, so it must be subscribed before the drag; a later Play would
  // make another instance.
  p.sound->SoundComplete.subscribe([&](std::shared_ptr<VyrUtils::Sound::AudibleSound>) { ++completions; });

  input->pressMouse(0, along(*p.seekBar, 0.9f));
  step();
  EXPECT_TRUE(p.seeking);
  input->moveMouse(along(*p.seekBar, 0.7f));
  step();
  input->moveMouse(along(*p.seekBar, 0.5f));
  step();
  EXPECT_NEAR(p.seekBar->value(), 20, 0.05) << "the frame loop leaves the bar to the drag";
  input->releaseMouse(0);
  step();
  EXPECT_FALSE(p.seeking);
  EXPECT_TRUE(p.sound->isPlaying());
  EXPECT_NEAR(position(), 20, 0.05);
  EXPECT_TRUE(shown(p.pauseButton.get()));

  // 19.5 s from the release at 20 s brings the song to 39.5 s, just short of its end.
  advance(SONG_LENGTH - 20 - 0.5);
  EXPECT_EQ(completions, 0) << "the wait for the end started again at 20 s";
  ASSERT_TRUE(p.sound);
  advance(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(p.sound);
  // The song was about 5 s in when dragged, so a wait left over from the first play would run out
  // some 35 s after the release. By now 20.5 s have passed, and 25 more go beyond that point.
  advance(25);
  EXPECT_EQ(completions, 1) << "the wait of the first play ended with it";
}

TEST_F(AudioPlayerPlay, AClickOnTheBarSeeksWhereItLands) {
  auto& p = openPlayer();
  advance(1);
  // Press and release arrive in the same frame, so the seek has to start and finish within it.
  clickUi(*p.seekBar);
  EXPECT_FALSE(p.seeking);
  EXPECT_NEAR(position(), 20, 0.05) << "the press moved the bar; the frame keeps that";
  EXPECT_TRUE(p.sound->isPlaying());

  // A press beside the bar seeks nothing.
  input->click(along(*p.stopButton, 2.0f));
  // The press above was at 2.0 along Stop, a full button width past its right edge.
  step();
  EXPECT_FALSE(p.seeking);
  EXPECT_GT(position(), 20);
}

TEST_F(AudioPlayerPlay, TheVolumeFollowsADragAndIsStoredOnceWhenLetGoAndTakenByTheNextPlay) {
  auto& p = openPlayer();
  int stored = 0;
  settings().SettingsChanged.subscribe(
      [&](data::SettingsType type) { stored += type == data::SettingsType::MOVIE_VOLUME; });
  // Start-up may have saved already, so only the difference from this count is compared.
  const int savesBefore = preferences->saveCount();

  input->pressMouse(0, along(*p.volume, 0.9f));
  step();
  EXPECT_NEAR(p.sound->ActualVolume(), 0.9f, 1e-3);
  input->moveMouse(along(*p.volume, 0.6f));
  step();
  EXPECT_NEAR(p.sound->ActualVolume(), 0.6f, 1e-3);
  input->moveMouse(along(*p.volume, 0.3f));
  step();
  EXPECT_NEAR(p.sound->ActualVolume(), 0.3f, 1e-3) << "the song follows the slider at once";
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(preferences->saveCount(), savesBefore) << "nothing is written while the slider is held";
  input->releaseMouse(0);
  step();
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(preferences->saveCount(), savesBefore + 1) << "one flush at the release";
  EXPECT_NEAR(p.sound->ActualVolume(), 0.3f, 1e-3);

  // Dropping the instance in memory forces the next read to come from what was stored at the
  // release.
  data::SaveDataManager::resetInstance();
  EXPECT_NEAR(data::SaveDataManager::getInstance().MovieVolume(), 0.3f, 1e-3) << "read back from the file";
  // The settings reference is a plain pointer to the instance just reset, so it has to be set
  // again before the player uses the settings.
  data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());

  // After the end a new instance takes the stored volume.
  advance(SONG_LENGTH + 0.5);
  // Play would only resume an instance that still existed, and its volume would prove nothing
  // about the stored one.
  ASSERT_FALSE(p.sound);
  clickUi(*p.playButton);
  ASSERT_TRUE(p.sound);
  EXPECT_LT(position(), 0.1);
  EXPECT_NEAR(p.sound->ActualVolume(), 0.3f, 1e-3);
  EXPECT_NEAR(p.volume->value(), 0.3f, 1e-3);
}

TEST_F(AudioPlayerPlay, BackAsksForTheChapterScreenOnTheFirstPointerEvent) {
  auto& p = openPlayer();
  // A touch delivers a finger event and a made-up mouse event in each of two frames, so one tap
  // can ask more than once. Only the first request is checked in detail.
  touch(*p.backBtn);
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.front().type, NavigationEventParams::EventType::START);
  EXPECT_EQ(starts.front().targetType, NavigationEventParams::NavigationTargetType::CAPITOL);
  EXPECT_EQ(starts.front().navigationTarget, "");
  // The load is held pending by the fixture, so its target can still be read here.
  EXPECT_EQ(navigator().sceneToLoad(), "Interface_Capitol");
  // The tap's later events ask again, and the navigator, already loading, refuses them.
  EXPECT_GT(starts.size(), 1u);
  EXPECT_FALSE(messages(LogType::WARNING).empty());
}

TEST_F(AudioPlayerPlay, TheSongIsUnloadedWithTheScene) {
  auto& p = openPlayer();
  // Holding the clip keeps the object alive after the scene is gone. `p` belongs to that scene and
  // must not be used once the next one is loaded.
  std::shared_ptr<platform::AudioClip> song = p.rAudio;
  ASSERT_TRUE(song);
  EXPECT_TRUE(song->isLoaded());
  platform::SceneManager::registerScene("Elsewhere", [] {});
  ASSERT_TRUE(engine().scenes().loadScene("Elsewhere"));
  step();
  EXPECT_FALSE(song->isLoaded());
}

TEST_F(AudioPlayerPlay, WithoutItsSongTheScreenSaysSoStaysSilentAndStillGoesBack) {
  const auto empty = tempDir() / "no-resources";
  std::filesystem::create_directories(empty);
  // Set before the scene opens, because the song is looked up as it starts. The path is shared by
  // all tests, and the fixture's set-up points it back at the real assets for the next one.
  platform::AudioClip::setResourcesPath(empty);
  auto& p = openPlayer();
  EXPECT_TRUE(logged(LogType::ERROR, "The song Songs/cap1 is missing; the player stays silent"));
  EXPECT_FALSE(p.sound);

  clickUi(*p.playButton);
  EXPECT_FALSE(shown(p.pauseButton.get()));
  clickUi(*p.stopButton);
  // Aimed at the middle of the bar, yet the value is expected back at 0 below, as there is no song
  // to seek in.
  clickUi(*p.seekBar);
  step();
  EXPECT_FALSE(p.sound);
  EXPECT_THAT(playingOn("VOICE"), IsEmpty());
  EXPECT_TRUE(shown(p.playButton.get()));
  EXPECT_FALSE(shown(p.pauseButton.get()));
  EXPECT_FLOAT_EQ(p.seekBar->value(), 0);
  EXPECT_THAT(messages(LogType::EXCEPTION), IsEmpty());

  click(*p.backBtn);
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.front().targetType, NavigationEventParams::NavigationTargetType::CAPITOL);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface_Capitol");
}
