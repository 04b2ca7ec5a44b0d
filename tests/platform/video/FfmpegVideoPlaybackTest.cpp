/*
 * Drives a VideoPlayer on the FFMPEG backend and checks the events, pictures and clock it shows.
 * SetUp picks the backend before it adds the player, then records the type of each raised event in
 * seen_. The tests open a movie and step frames until an event, a frame number or a time is
 * reached, since the moment a picture arrives depends on the worker. All but the last test run
 * without an audio device; that one installs a loopback device and renders its sound by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "platform/audio/AudioServer.h"
#include "platform/audio/OpenAlAudioDriver.h"
#include "platform/render/Texture.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/media/TestMedia.h"
#include "platform/video/FfmpegVideoPlayback.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoServer.h"

using namespace platform;
using platform::testing::testMedia;
using enum VideoEventType;

namespace {

// The FFmpeg backend on the headless engine: decoding runs on a real worker thread, so these
// tests wait for it, each wait bounded.
class FfmpegVideoPlaybackTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VideoPlayer::setStreamingAssetsPath(testMedia("movie.mp4").parent_path());
    VideoServer::current().setBackend(VideoBackend::FFMPEG);
    player_ = &object("Screen").addComponent<VideoPlayer>();
    player_->events.subscribe([this](VideoPlayer&, VideoEventType type, VideoErrorCode) { seen_.push_back(type); });
  }

  // Steps frames until `done` holds; gives up after ten seconds of wall time.
  bool stepUntil(const std::function<bool()>& done, const std::function<void()>& eachFrame = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      step();
      // eachFrame runs before done, so it also sees the frame on which done first holds; the
      // play-to-the-end test needs this to record the last frame.
      if (eachFrame) eachFrame();
      if (done()) return true;
      // Engine frames pass faster than real time here, so the sleep leaves the worker some wall
      // time to decode between steps.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  bool seen(VideoEventType type) const { return std::find(seen_.begin(), seen_.end(), type) != seen_.end(); }

  static size_t distinctColours(const Texture& t) {
    std::set<uint32_t> colours;
    for (const auto& c : t.pixels()) colours.insert(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
    return colours.size();
  }

  VideoPlayer& player() { return *player_; }
  VideoPlayer* player_ = nullptr;
  std::vector<VideoEventType> seen_;
};

TEST_F(FfmpegVideoPlaybackTest, TheFirstFrameReachesATexture) {
  player().open("movie.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, false);
  ASSERT_TRUE(stepUntil([&] { return seen(FIRST_FRAME_READY); }));
  EXPECT_EQ(seen_, (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY}));
  auto texture = player().texture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 320);
  EXPECT_EQ(texture->height(), 240);
  EXPECT_GT(distinctColours(*texture), 10u) << "the picture is not all one colour";
  EXPECT_EQ(player().frame(), 0);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_EQ(player().time(), 0.0);
}

TEST_F(FfmpegVideoPlaybackTest, PlaysToTheEndOnTheEngineClockWithoutADevice) {
  player().open("movie.mp4");
  // Starting below 0 lets the first frame pass the check that frames never go back.
  int64_t lastFrame = -1;
  bool framesAdvanced = true;
  ASSERT_TRUE(stepUntil([&] { return seen(FINISHED_PLAYING); },
                        [&] {
                          if (player().frame() < lastFrame) framesAdvanced = false;
                          lastFrame = player().frame();
                        }));
  EXPECT_EQ(seen_, (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY, FINISHED_PLAYING}));
  EXPECT_TRUE(framesAdvanced);
  // The movie's 60 pictures are numbered from 0.
  EXPECT_EQ(lastFrame, 59);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_DOUBLE_EQ(player().time(), player().length());
}

TEST_F(FfmpegVideoPlaybackTest, ASeekShowsThePictureAtTheTarget) {
  player().open("movie.mp4", VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, false);
  ASSERT_TRUE(stepUntil([&] { return seen(FIRST_FRAME_READY); }));
  const auto before = player().texture()->pixels();
  player().setTime(1.0);
  EXPECT_EQ(player().time(), 1.0);
  // The clock jumps at once, but the picture has to be decoded first, so it is awaited: 1.0 s at
  // 30 pictures a second is frame 30.
  ASSERT_TRUE(stepUntil([&] { return player().frame() == 30; }));
  EXPECT_NE(player().texture()->pixels(), before) << "the test picture moves from frame to frame";
  EXPECT_EQ(player().time(), 1.0) << "paused, the clock stays at the target";
}

TEST_F(FfmpegVideoPlaybackTest, MissingAndCorruptFilesRaiseLoadErrors) {
  for (const char* name : {"missing.mp4", "corrupt.mp4"}) {
    SCOPED_TRACE(name);
    // Without this the wait below would end at once on the event of the previous file.
    seen_.clear();
    player().open(name);
    ASSERT_TRUE(stepUntil([&] { return !seen_.empty(); }));
    EXPECT_EQ(seen_, std::vector<VideoEventType>{ERROR});
    EXPECT_EQ(player().errorCode(), VideoErrorCode::LOAD_FAILED);
  }
}

TEST_F(FfmpegVideoPlaybackTest, CloseAndReopenInsideTheFinishedHandler) {
  int finished = 0;
  player().events.subscribe([&](VideoPlayer& p, VideoEventType type, VideoErrorCode) {
    // The count goes up only for FINISHED_PLAYING, as && skips it for other events. The first
    // finish opens the second movie; the second finish only counts, so the test ends at 2.
    if (type == FINISHED_PLAYING && ++finished == 1) {
      p.close();
      p.open("silent.mp4");
    }
  });
  player().open("movie.mp4");
  ASSERT_TRUE(stepUntil([&] { return finished == 2; }));
  EXPECT_EQ(seen_, (std::vector<VideoEventType>{READY_TO_PLAY, FIRST_FRAME_READY, FINISHED_PLAYING, READY_TO_PLAY,
                                                FIRST_FRAME_READY, FINISHED_PLAYING}));
  // The first movie is 320 wide, so 160 shows that the texture belongs to the reopened one.
  EXPECT_EQ(player().texture()->width(), 160);
}

TEST_F(FfmpegVideoPlaybackTest, ALoopingMovieStartsOverWithoutFinishing) {
  player().setLooping(true);
  player().open("silent.mp4");
  // Gets well into the movie first, so that the jump back to the start is a clear drop in time.
  ASSERT_TRUE(stepUntil([&] { return player().time() > 0.5; }));
  double before = player().time();
  ASSERT_TRUE(stepUntil([&] {
    // Compares with the time one step earlier; playing forward it only grows, so a drop means the
    // loop went round.
    const bool wrapped = player().time() < before;
    before = player().time();
    return wrapped;
  }));
  // The picture is awaited apart from the clock: a frame below 5 shows that the decoded pictures
  // have started over too.
  ASSERT_TRUE(stepUntil([&] { return player().frame() >= 0 && player().frame() < 5; }));
  EXPECT_TRUE(player().isPlaying());
  EXPECT_FALSE(seen(FINISHED_PLAYING));
}

// With a device, the sound heard is the clock: the engine's frames do not move the movie on.
TEST_F(FfmpegVideoPlaybackTest, PicturesFollowTheSoundThatWasHeard) {
  auto loopback = OpenAlAudioDriver::openLoopback(48000);
  // The raw pointer is taken before the move, because the audio server owns the driver afterwards
  // and the test still has to render from it.
  OpenAlAudioDriver* device = loopback.get();
  AudioServer::current().setDriver(std::move(loopback));
  player().open("movie.mp4");
  ASSERT_TRUE(stepUntil([&] { return seen(FIRST_FRAME_READY); }));
  // Half a second of engine time passes, but no sound is rendered from the device, so the movie's
  // clock must stay near 0.
  step(30);
  EXPECT_LT(player().time(), 0.05) << "nothing has been heard yet";

  // 480 frames of two channels are 10 ms at 48000 Hz, so the 100 rounds below draw one second of
  // sound.
  std::vector<int16_t> out(480 * 2);
  double level = 0;
  for (int i = 0; i < 100; ++i) {  // one second, in steps of 10 ms
    device->render(out);
    for (int16_t v : out) level = std::max(level, std::abs(static_cast<double>(v)));
    step();
    // Gives the worker a moment, as real-time playback would, so the stream never runs dry.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A loaded machine may let the stream run dry for a moment; the clock then waits with it.
  const double heard = player().time();
  // One second was rendered, so the clock may not be past it by more than the tolerance; the lower
  // bound is loose because dry moments hold it back.
  EXPECT_LE(heard, 1.0 + 0.01);
  EXPECT_GT(heard, 0.6);
  EXPECT_GT(level, 1000.0) << "the movie's tone is heard";
  // The picture may be one frame off: if 0.98 s was heard, 29.4 rounds to 29 and frames 28 to 30
  // pass.
  const auto frameHeard = std::lround(heard * 30);
  ASSERT_TRUE(stepUntil([&] { return std::abs(player().frame() - frameHeard) <= 1; }));
  EXPECT_EQ(player().time(), heard) << "no sound was heard meanwhile";

  player().setAudioVolume(0);
  step();
  // Each render overwrites the buffer, so only the fifth is measured, after the fade is over.
  for (int i = 0; i < 5; ++i) device->render(out);  // OpenAL fades a gain change in over one update
  double quiet = 0;
  for (int16_t v : out) quiet = std::max(quiet, std::abs(static_cast<double>(v)));
  EXPECT_LE(quiet, 2.0) << "only the dither of the 16-bit output is left";
}

}  // namespace
