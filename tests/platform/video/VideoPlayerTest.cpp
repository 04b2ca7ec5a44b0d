/*
 * Checks the VideoPlayer on the CLOCK backend, where movie time moves with the engine's frames and
 * no picture is decoded, so times and frame numbers can be predicted. Opening a movie raises
 * nothing by itself; the following steps raise the events, and the fixture records them in seen_
 * with their error code and frame number. The tests compare that record with the expected order
 * while they play, pause, seek, loop, close and destroy, and also look at what handlers may do
 * from inside an event.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/testing/EngineTest.h"
#include "platform/testing/media/TestMedia.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoServer.h"

using namespace platform;
using platform::testing::testMedia;

namespace {

// One raised event. The frame number lets a test measure the game time between two events: their
// difference times FRAME_STEP.
struct Seen {
  VideoEventType type;
  VideoErrorCode code;
  uint64_t frame;
  bool operator==(const Seen&) const = default;
};

class VideoPlayerTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VideoPlayer::setStreamingAssetsPath(testMedia("movie.mp4").parent_path());
    player_ = &object("Screen").addComponent<VideoPlayer>();
    player_->events.subscribe([this](VideoPlayer& p, VideoEventType type, VideoErrorCode code) {
      EXPECT_EQ(&p, player_);
      seen_.push_back({type, code, Time::frameCount()});
    });
  }

  std::vector<VideoEventType> types() const {
    std::vector<VideoEventType> out;
    for (const auto& s : seen_) out.push_back(s.type);
    return out;
  }
  // Steps until `type` is raised, at most `frames` frames.
  bool stepUntil(VideoEventType type, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      step();
      // Searches the whole record, so an event raised before the call also ends the wait, after
      // one step. Clear seen_ first to wait for a new one.
      for (const auto& s : seen_)
        if (s.type == type) return true;
    }
    return false;
  }

  VideoPlayer& player() { return *player_; }

  VideoPlayer* player_ = nullptr;
  std::vector<Seen> seen_;
};

using enum VideoEventType;

TEST_F(VideoPlayerTest, ARealMovieRaisesItsEventsInOrderOnTheClock) {
  EXPECT_EQ(VideoServer::current().backend(), VideoBackend::CLOCK);
  player().open("movie.mp4");
  EXPECT_TRUE(seen_.empty()) << "events come through the frame loop, not from open";
  EXPECT_FALSE(player().isPrepared());
  EXPECT_EQ(player().frame(), -1);

  step();
  ASSERT_EQ(types(), std::vector<VideoEventType>{READY_TO_PLAY});
  EXPECT_TRUE(player().isPrepared());
  EXPECT_TRUE(player().isPlaying()) << "an automatic start plays once prepared";
  EXPECT_NEAR(player().length(), 2.0, 0.05);
  EXPECT_DOUBLE_EQ(player().frameRate(), 30.0);
  EXPECT_EQ(player().width(), 320);
  EXPECT_EQ(player().height(), 240);
  EXPECT_FALSE(player().texture()) << "the headless backend decodes no pictures";

  step();
  ASSERT_EQ(types(), (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY}));
  EXPECT_EQ(player().frame(), 0);
  advance(1.0);
  // The step that raised FIRST_FRAME_READY had already moved the clock by one FRAME_STEP. At 60
  // steps a second the time is now about 1.017 s, which is 30.5 pictures in, so frame 30 is shown.
  EXPECT_NEAR(player().time(), 1.0 + FRAME_STEP, 1e-9);
  EXPECT_EQ(player().frame(), 30);

  ASSERT_TRUE(stepUntil(FINISHED_PLAYING));
  ASSERT_EQ(types(), (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY, FINISHED_PLAYING}));
  // Counts from READY_TO_PLAY to FINISHED_PLAYING. The end is noticed on a whole step, so the span
  // may exceed the length by one step but never fall short of it.
  const double played = static_cast<double>(seen_[2].frame - seen_[0].frame) * FRAME_STEP;
  EXPECT_GE(played, player().length());
  EXPECT_LE(played, player().length() + FRAME_STEP + 1e-9);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_DOUBLE_EQ(player().time(), player().length());
  // More steps after the end must not raise FINISHED_PLAYING again.
  step(10);
  EXPECT_EQ(seen_.size(), 3u);
  EXPECT_TRUE(console().empty());
}

TEST_F(VideoPlayerTest, WithoutAutomaticStartItWaitsForPlay) {
  player().open("movie.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, false);
  step(5);
  EXPECT_EQ(types(), (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY}));
  EXPECT_FALSE(player().isPlaying());
  EXPECT_EQ(player().time(), 0.0);

  player().play();
  advance(0.5);
  player().pause();
  EXPECT_FALSE(player().isPlaying());
  // This half second passes while paused, so the time stays at the 0.5 played before it.
  advance(0.5);
  EXPECT_NEAR(player().time(), 0.5, 1e-9);

  player().setTime(1.5);
  EXPECT_EQ(player().time(), 1.5);
  // 1.5 s at 30 pictures a second is frame 45. The remaining half second takes about 30 steps,
  // within the 60 allowed below.
  EXPECT_EQ(player().frame(), 45);
  player().play();
  ASSERT_TRUE(stepUntil(FINISHED_PLAYING, 60));

  player().play();
  EXPECT_TRUE(player().isPlaying());
  EXPECT_EQ(player().time(), 0.0) << "play after the end starts over";
  advance(0.5);
  // Unlike close, stop keeps the movie prepared and only halts it and returns to the start.
  player().stop();
  EXPECT_FALSE(player().isPlaying());
  EXPECT_EQ(player().time(), 0.0);
  EXPECT_TRUE(player().isPrepared());
}

TEST_F(VideoPlayerTest, PlayBeforeOpeningPreparesTheSource) {
  player().setSource("silent.mp4");
  EXPECT_FALSE(player().isPrepared());
  step();
  EXPECT_TRUE(seen_.empty()) << "a source alone is not opened";
  // Here play has to open the source first, so the full list of events follows just as after open.
  player().play();
  ASSERT_TRUE(stepUntil(FINISHED_PLAYING, 120));
  EXPECT_EQ(types(), (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY, FINISHED_PLAYING}));
  EXPECT_NEAR(player().length(), 1.0, 0.05);
}

TEST_F(VideoPlayerTest, BadFilesRaiseOneLoadError) {
  // All these cases share one error code, so `reason`, a piece of the expected message, is what
  // tells them apart.
  struct Case {
    std::string path;
    VideoPathKind kind;
    const char* reason;
  };
  // The kind of path decides the rule: an absolute path is refused as a relative one although the
  // movie exists, and a bare name is refused as an absolute one.
  const Case cases[] = {
      {"missing.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, "no movie file"},
      {"corrupt.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, "cannot open"},
      {"sound-only.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, "holds no picture"},
      {"tone.wav", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, "cannot open"},
      {"../test-media/movie.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, "inside the streaming-assets"},
      {testMedia("movie.mp4").string(), VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, "inside the streaming-assets"},
      {"movie.mp4", VideoPathKind::ABSOLUTE_PATH, "not an absolute path"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    seen_.clear();
    // Clearing the console as well ties the warning checked below to this case and not to an
    // earlier one.
    clearConsole();
    player().open(c.path, c.kind);
    EXPECT_TRUE(seen_.empty());
    // One step would do for the error; the extra ones show that it is raised once only.
    step(3);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].type, ERROR);
    EXPECT_EQ(seen_[0].code, VideoErrorCode::LOAD_FAILED);
    EXPECT_EQ(player().errorCode(), VideoErrorCode::LOAD_FAILED);
    EXPECT_NE(player().errorMessage().find(c.reason), std::string::npos) << player().errorMessage();
    EXPECT_FALSE(player().isPrepared());
    EXPECT_FALSE(player().isPlaying());
    EXPECT_TRUE(logged(LogType::WARNING, "Video LOAD_FAILED"));
  }
  EXPECT_STREQ(videoErrorCodeName(VideoErrorCode::LOAD_FAILED), "LOAD_FAILED");
}

TEST_F(VideoPlayerTest, AnAbsolutePathOpensAsGiven) {
  player().open(testMedia("silent.mp4").string(), VideoPathKind::ABSOLUTE_PATH);
  step();
  EXPECT_EQ(types(), std::vector<VideoEventType>{READY_TO_PLAY});
  EXPECT_EQ(player().path(), testMedia("silent.mp4"));
}

TEST_F(VideoPlayerTest, CloseAndReopenInsideTheFinishedHandler) {
  int finished = 0;
  player().events.subscribe([&](VideoPlayer& p, VideoEventType type, VideoErrorCode) {
    if (type != FINISHED_PLAYING) return;
    // Only the first finish reopens; without the count the handler would start the short movie
    // again after each end.
    if (++finished == 1) {
      p.close();
      EXPECT_FALSE(p.isPrepared());
      p.open("silent.mp4");
    }
  });
  player().open("movie.mp4");
  ASSERT_TRUE(stepUntil(FINISHED_PLAYING));
  EXPECT_EQ(player().path().filename(), "silent.mp4");
  // The reopened movie raises its first event on a later frame, so this drops only the events of
  // the first movie.
  seen_.clear();
  step(120);
  EXPECT_EQ(types(), (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY, FINISHED_PLAYING}));
  EXPECT_NEAR(player().length(), 1.0, 0.05);
  EXPECT_EQ(finished, 2);
}

TEST_F(VideoPlayerTest, NoEventOfAClosedMovieFollows) {
  player().events.subscribe([](VideoPlayer& p, VideoEventType type, VideoErrorCode) {
    if (type == READY_TO_PLAY) p.close();
  });
  player().open("movie.mp4");
  // 200 steps are over three seconds, longer than the movie, so a first frame or an end still to
  // come would have shown up.
  step(200);
  EXPECT_EQ(types(), std::vector<VideoEventType>{READY_TO_PLAY});

  seen_.clear();
  player().open("missing.mp4");
  // The load error is waiting for the frame loop at this point; close must drop it.
  player().close();
  step(3);
  EXPECT_TRUE(seen_.empty()) << "closed before its error was raised";
}

TEST_F(VideoPlayerTest, ALoopingMovieNeverFinishes) {
  player().setLooping(true);
  player().open("silent.mp4");
  advance(2.5);
  EXPECT_TRUE(player().isPlaying());
  EXPECT_EQ(types(), (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY}));
  // 2.5 s of a one-second movie is two full rounds and about half of a third, hence a time between
  // 0.4 and 1.0.
  EXPECT_LT(player().time(), 1.0);
  EXPECT_GT(player().time(), 0.4);
}

TEST_F(VideoPlayerTest, SeekingIsCheckedAndVolumeClamped) {
  EXPECT_THROW(player().setTime(0), std::runtime_error) << "nothing is prepared";
  player().open("silent.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, false);
  step();
  EXPECT_THROW(player().setTime(-0.1), std::out_of_range);
  EXPECT_THROW(player().setTime(player().length() + 0.1), std::out_of_range);
  // Both ends of the range are allowed: 0 up to and including the length.
  EXPECT_NO_THROW(player().setTime(player().length()));
  player().setAudioVolume(1.5f);
  EXPECT_FLOAT_EQ(player().audioVolume(), 1.0f);
  player().setAudioVolume(-1.0f);
  EXPECT_FLOAT_EQ(player().audioVolume(), 0.0f);
}

TEST_F(VideoPlayerTest, AThrowingHandlerIsReportedAndTheMovieGoesOn) {
  player().events.subscribe([](VideoPlayer&, VideoEventType type, VideoErrorCode) {
    // Throws on the first event, so the later checks show that neither the clock nor the following
    // events are lost.
    if (type == READY_TO_PLAY) throw std::runtime_error("handler broke");
  });
  player().open("silent.mp4");
  step(3);
  EXPECT_TRUE(logged(LogType::EXCEPTION, "handler broke"));
  EXPECT_TRUE(player().isPlaying());
  EXPECT_TRUE(stepUntil(FINISHED_PLAYING, 90));
}

TEST_F(VideoPlayerTest, DestroyingThePlayerDropsItsMovie) {
  player().open("movie.mp4");
  step();
  destroy(player().sceneObject());
  step(200);
  EXPECT_EQ(types(), (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY}))
      << "the object goes at the end of the frame; nothing follows";
}

}  // namespace
