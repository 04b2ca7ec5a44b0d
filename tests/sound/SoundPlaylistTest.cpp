/*
 * Plays sound playlists on the headless audio clock and checks which clips are heard, in what
 * order, and what is announced on the way. Tests step frames by hand at 60 to the second, so the
 * three clips last 60, 30 and 120 frames. `make` writes the playlist's events into `events`, while
 * `heard` reads the clock driver's own record, so announcements and sound are checked apart.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SoundTest.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/ClockAudioDriver.h"
#include "src/sound/SoundPlaylist.h"

namespace sound_test {
namespace {

using platform::LogType;

// Three clips of 1.0, 0.5 and 2.0 s, and what the playlist announced.
class SoundPlaylistTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    clips = {clip("one", 1.0), clip("two", 0.5), clip("three", 2.0)};
  }

  std::shared_ptr<SoundPlaylist> make(std::vector<std::shared_ptr<SoundClip>> sounds) {
    auto playlist = manager()->createPlaylist(std::move(sounds));
    // Subscribed before the caller can call Play, because an empty playlist completes inside that
    // call. The index is read during the event, so "jump 1" shows the playlist already on its
    // second clip.
    playlist->PlaylistJump.subscribe([this](const std::shared_ptr<SoundPlaylist>& p) {
      events.push_back("jump " + std::to_string(p->currentSoundIndex()));
    });
    playlist->PlaylistComplete.subscribe(
        [this](const std::shared_ptr<SoundPlaylist>&) { events.push_back("complete"); });
    return playlist;
  }

  // Neighbouring entries of one clip are folded together, so a clip that was resumed or replayed
  // counts once, in the order heard.
  std::vector<std::string> heard() const {
    std::vector<std::string> out;
    for (const auto& r : platform::AudioServer::current().clock()->played())
      if (out.empty() || out.back() != r.clip) out.push_back(r.clip);
    return out;
  }

  std::vector<std::shared_ptr<SoundClip>> clips;
  std::vector<std::string> events;
};

TEST_F(SoundPlaylistTest, PlaysEachClipInTurnAndAnnouncesTheEnd) {
  auto playlist = make(clips);
  EXPECT_DOUBLE_EQ(playlist->totalLength(), 3.5);
  EXPECT_FALSE(playlist->isPlaying());
  step(10);
  EXPECT_TRUE(events.empty());  // nothing plays before Play

  playlist->Play();
  EXPECT_TRUE(playlist->isPlaying());
  // 3.5 s at 60 frames a second is 210 frames, so changing clips costs no extra frame.
  EXPECT_EQ(framesUntil([&] { return !events.empty() && events.back() == "complete"; }), 210);
  EXPECT_EQ(events, (std::vector<std::string>{"jump 1", "jump 2", "complete"}));
  EXPECT_EQ(heard(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_FALSE(playlist->isPlaying());
  EXPECT_EQ(playlist->currentSoundIndex(), 2);
}

TEST_F(SoundPlaylistTest, GoesToAClipByIndex) {
  auto playlist = make(clips);
  playlist->Play();
  step(30);
  try {
    playlist->stopAndGoto(3);
    FAIL() << "index 3 was accepted";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Index 3 is out of range. Max index is: 2");
  }
  EXPECT_THROW(playlist->stopAndGoto(-1), std::out_of_range);
  // A refused index changes nothing: the check comes before the current clip is stopped.
  EXPECT_TRUE(playlist->isPlaying());
  EXPECT_EQ(playlist->currentSoundIndex(), 0);
  EXPECT_TRUE(manager()->IsPlaying(clips[0]));

  playlist->stopAndGoto(2);
  EXPECT_EQ(events, (std::vector<std::string>{"jump 2"}));
  EXPECT_FALSE(manager()->IsPlaying(clips[0]));
  EXPECT_TRUE(manager()->IsPlaying(clips[2]));
  EXPECT_EQ(framesUntil([&] { return events.size() == 2; }), 120);
  EXPECT_EQ(events.back(), "complete");
}

TEST_F(SoundPlaylistTest, AStoppedPlaylistDoesNotMoveOn) {
  auto playlist = make(clips);
  playlist->Play();
  step(30);
  playlist->Stop();
  EXPECT_FALSE(playlist->isPlaying());
  EXPECT_FALSE(manager()->IsPlaying(clips[0]));
  // 300 frames are 5 s, longer than the whole 3.5 s list, so any later clip would have been heard.
  step(300);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(heard(), std::vector<std::string>{"one"});
}

TEST_F(SoundPlaylistTest, PausedWithoutItsSoundItStopsAtTheEndOfTheClip) {
  auto playlist = make(clips);
  playlist->Play();
  // With false only the playlist is held: the clip plays out, but its end starts no other.
  playlist->PausePlaylist(false);
  step(300);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(heard(), std::vector<std::string>{"one"});
}

TEST_F(SoundPlaylistTest, PausedWithItsSoundItGoesOnWhereItWas) {
  auto playlist = make(clips);
  playlist->Play();
  step(30);
  playlist->PausePlaylist(true);
  EXPECT_FALSE(manager()->IsPlaying(clips[0]));
  step(100);
  playlist->UnPausePlayList(true);
  // The clip had played 30 of its 60 frames; the 100 frames spent paused do not count.
  EXPECT_EQ(framesUntil([&] { return !events.empty(); }), 30);
  EXPECT_EQ(events, std::vector<std::string>{"jump 1"});
}

TEST_F(SoundPlaylistTest, AnEmptyPlaylistCompletesAtOnce) {
  auto playlist = make({});
  playlist->Play();
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
  EXPECT_FALSE(playlist->isPlaying());
  EXPECT_DOUBLE_EQ(playlist->totalLength(), 0.0);
  EXPECT_TRUE(manager()->getAudibleSounds().empty());
  EXPECT_EQ(sourcesOn(host()), 0u);
}

TEST_F(SoundPlaylistTest, AClipThatCannotPlayStopsThePlaylist) {
  // Made without the manager's `addSound`, so it was never put on a layer.
  auto loose = std::make_shared<SoundClip>(audio("loose", 1.0));
  auto playlist = make({clips[0], loose, clips[2]});
  playlist->Play();
  step(60);
  EXPECT_TRUE(logged(LogType::ERROR, "loose"));
  EXPECT_FALSE(playlist->isPlaying());
  // The index has moved to the clip that failed, but no jump is announced for it and the third
  // clip is not tried.
  EXPECT_EQ(playlist->currentSoundIndex(), 1);
  step(300);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(heard(), std::vector<std::string>{"one"});
}

TEST_F(SoundPlaylistTest, ReplayingTheCurrentSoundDoesNotSkipAClip) {
  auto playlist = make(clips);
  playlist->Play();
  step(30);
  manager()->getAudibleSounds().front()->Play();
  // 210 - 30 = 180 frames are left: Play on a sound already playing neither starts it over, which
  // would take 210, nor advances the playlist early.
  EXPECT_EQ(framesUntil([&] { return events.size() == 3; }), 180);
  EXPECT_EQ(events, (std::vector<std::string>{"jump 1", "jump 2", "complete"}));
  EXPECT_EQ(heard(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(SoundPlaylistTest, PlaysOnItsOwnObject) {
  auto& speaker = object("Speaker");
  auto playlist = manager()->createPlaylist(clips, speaker);
  EXPECT_NE(speaker.getComponent<SoundManagerEventProccessor>(), nullptr);
  playlist->Play();
  EXPECT_EQ(sourcesOn(speaker), 1u);
  EXPECT_EQ(sourcesOn(host()), 0u);
}

}  // namespace
}  // namespace sound_test
