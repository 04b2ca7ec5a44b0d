/*
 * Drives audio sources, mixer groups and streams against an OpenAL loopback device, which mixes
 * into a buffer on request instead of playing aloud. Two clocks run here: step() advances the
 * engine by a frame, and render() advances the device by the seconds it mixes. The source tests
 * therefore step to hand component state to the driver, render to let the device consume it, and
 * step again to read position or end back. Streams are used without a step in between. The last
 * test builds its own engine to see which driver is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioServer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClockAudioDriver.h"
#include "platform/audio/OpenAlAudioDriver.h"
#include "platform/core/Statics.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

namespace {

constexpr int RATE = 48000;

// A loud stereo square wave, so the mix has a level to measure.
std::shared_ptr<AudioClip> square(const std::string& name, double seconds) {
  const int frames = static_cast<int>(seconds * RATE);
  std::vector<float> pcm(static_cast<size_t>(frames) * 2);
  // The sign flips every 24 frames, so one period is 48 frames, which is 1000 Hz at 48000 frames a
  // second. Both channels get the same sample.
  for (int i = 0; i < frames; ++i)
    pcm[static_cast<size_t>(i) * 2] = pcm[static_cast<size_t>(i) * 2 + 1] = (i / 24) % 2 ? 0.5f : -0.5f;
  return AudioClip::create(name, frames, 2, RATE, pcm);
}

class OpenAlAudioDriverTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto loopback = OpenAlAudioDriver::openLoopback(RATE);
    // The raw pointer has to be taken before the move; from then on the server owns the driver,
    // and driver_ is valid while it stays set there.
    driver_ = loopback.get();
    AudioServer::current().setDriver(std::move(loopback));
  }

  AudioSource& source(const std::shared_ptr<AudioClip>& clip) {
    auto& s = object("Speaker").addComponent<AudioSource>();
    s.setClip(clip);
    return s;
  }

  // Mixes `seconds` of output and gives its root mean square level.
  double render(double seconds) {
    // Two samples per frame. The time must cover at least one frame, or the division below becomes
    // 0/0 and gives NaN. The level is in 16-bit sample units: the tests take above 1000 as sound
    // and below 1 as silence.
    std::vector<int16_t> out(static_cast<size_t>(seconds * RATE) * 2);
    driver_->render(out);
    double sum = 0;
    for (int16_t v : out) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(out.size()));
  }

  OpenAlAudioDriver* driver_ = nullptr;
};

TEST_F(OpenAlAudioDriverTest, IdleSourcesHoldNoVoices) {
  auto clip = square("fx", 0.5);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 200; ++i) sources.push_back(&source(clip));
  step();
  EXPECT_EQ(driver_->voiceCount(), 0u);
  EXPECT_EQ(driver_->bufferCount(), 0u);

  for (int i = 0; i < 16; ++i) sources[static_cast<size_t>(i)]->play();
  step();
  EXPECT_EQ(driver_->voiceCount(), 16u);
  EXPECT_EQ(driver_->bufferCount(), 1u) << "one buffer per clip, shared";

  for (int i = 0; i < 8; ++i) sources[static_cast<size_t>(i)]->stop();
  // Checked without a step(), because stop() itself has to release the voice.
  EXPECT_EQ(driver_->voiceCount(), 8u) << "a stopped source gives its voice back at once";
  // 0.6 s outlasts the 0.5 s clip; the step after it lets the sources learn that they ended.
  render(0.6);
  step();
  EXPECT_EQ(driver_->voiceCount(), 0u) << "the others ended";
  for (int i = 8; i < 16; ++i) EXPECT_FALSE(sources[static_cast<size_t>(i)]->isPlaying());
}

TEST_F(OpenAlAudioDriverTest, TimeAndEndComeFromTheDevice) {
  auto& s = source(square("song", 1.0));
  s.play();
  step();
  render(0.25);
  step();
  EXPECT_NEAR(s.time(), 0.25, 0.01);

  s.pause();
  step();
  render(0.05);  // the mixer takes a pause at its next update, and fades out
  EXPECT_LT(render(0.1), 1.0) << "a paused source is silent";
  step();
  // The tolerance is wider than before, since the device may play a little further before it takes
  // the pause. Had it gone on playing, the position would be near 0.40.
  EXPECT_NEAR(s.time(), 0.25, 0.03);

  // Seeking while paused must hold for the resume: 0.9 plus 0.05 rendered gives 0.95, and the next
  // 0.1 s runs past the 1.0 s end, which puts the time back to zero.
  s.setTime(0.9);
  s.play();
  step();
  EXPECT_GT(render(0.05), 1000.0);
  step();
  EXPECT_NEAR(s.time(), 0.95, 0.01);
  render(0.1);
  step();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
  EXPECT_EQ(driver_->voiceCount(), 0u);
}

TEST_F(OpenAlAudioDriverTest, LoopingSourcesWrapOnTheDevice) {
  auto& s = source(square("music", 0.5));
  s.setLoop(true);
  s.play();
  step();
  // 1.2 s over a 0.5 s clip is two whole rounds and 0.2 s of the third.
  render(1.2);
  step();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.2, 0.01);
}

TEST_F(OpenAlAudioDriverTest, VolumeScalesWhatIsHeard) {
  auto mixer = AudioMixer::create("Main");
  auto sfx = mixer->addGroup("SFX");
  // The test renders 0.95 s in all, so a 2 s tone cannot end midway and pass for silence.
  auto& s = source(square("tone", 2.0));
  s.setOutputAudioMixerGroup(sfx);
  s.play();
  step();
  // Later levels are divided by this one, which cancels whatever fixed gain the mix applies.
  const double full = render(0.2);
  ASSERT_GT(full, 1000.0);

  struct Case {
    float source, group, master;
  };
  // The three gains multiply: the last case expects 0.5 * 0.5 * 0.5 = 0.125 of the full level.
  for (auto c : {Case{0.5f, 1, 1}, Case{1, 0.5f, 1}, Case{1, 1, 0.25f}, Case{0.5f, 0.5f, 0.5f}}) {
    s.setVolume(c.source);
    sfx->setVolume(c.group);
    mixer->setMasterVolume(c.master);
    step();
    render(0.05);  // OpenAL fades gain changes in over a few milliseconds
    EXPECT_NEAR(render(0.1) / full, c.source * c.group * c.master, 0.02);
  }
  s.setVolume(0);
  step();
  render(0.05);
  EXPECT_LT(render(0.1), 1.0);
}

TEST_F(OpenAlAudioDriverTest, AStreamCountsWhatHasBeenHeard) {
  auto stream = AudioServer::current().openStream(2, RATE);
  ASSERT_TRUE(stream);
  std::vector<int16_t> block(stream->blockFrames() * 2, 4000);
  size_t written = 0;
  // The stream is new, so filling it until no block is free makes written its total number of
  // blocks; the flush check at the end relies on that.
  while (stream->freeBlocks() > 0) {
    ASSERT_TRUE(stream->write(block));
    ++written;
  }
  EXPECT_FALSE(stream->write(block)) << "no free block is left";
  const double queued = static_cast<double>(written * stream->blockFrames()) / RATE;
  EXPECT_NEAR(stream->pendingSeconds(), queued, 1e-9);

  stream->play();
  EXPECT_GT(render(0.1), 1000.0);
  EXPECT_NEAR(stream->playedSeconds(), 0.1, 0.001);
  EXPECT_NEAR(stream->pendingSeconds(), queued - 0.1, 0.001);
  EXPECT_GT(stream->freeBlocks(), 0u) << "played blocks come back";

  stream->pause();
  render(0.1);
  EXPECT_NEAR(stream->playedSeconds(), 0.1, 0.001);

  stream->flush();
  EXPECT_EQ(stream->playedSeconds(), 0.0);
  EXPECT_EQ(stream->freeBlocks(), written);
}

// The app opens the default device; with none it warns once and the clock takes over.
TEST(AudioServerOutput, WithoutADeviceTheClockPlaysSilently) {
  struct DesktopBackend : headless::HeadlessBackend {
    std::string name() const override { return "sdl"; }
  };
  Statics::resetAll();
  std::vector<std::string> warnings;
  auto id = Console::addCallback([&](const ConsoleEntry& e) {
    if (e.type == LogType::WARNING) warnings.push_back(e.message);
  });
  // Finds out whether this machine has an output device, as the expected result depends on it. The
  // temporary is dropped at the end of the statement, before the engine looks for a device itself.
  const bool hasDevice = OpenAlAudioDriver::openDevice() != nullptr;
  {
    Engine engine(std::make_unique<DesktopBackend>());
    auto& server = AudioServer::current();
    auto& s = SceneObject::create("Speaker").addComponent<AudioSource>();
    s.setClip(square("fx", 1.0));
    s.play();
    // Without a device the clock has to bring the source to 0.5 s in these 30 frames, so each
    // counts as 1/60 s.
    for (int i = 0; i < 30; ++i) engine.step();
    if (hasDevice) {
      EXPECT_STREQ(server.driver().name(), "openal");
      EXPECT_TRUE(warnings.empty());
    } else {
      EXPECT_STREQ(server.driver().name(), "clock");
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0], "No audio device could be opened; the app goes on without sound.");
      EXPECT_NEAR(s.time(), 0.5, 1e-9);
    }
  }
  // The callback refers to the local warnings list, so it must go before the test returns.
  Console::removeCallback(id);
  Statics::resetAll();
}

}  // namespace
