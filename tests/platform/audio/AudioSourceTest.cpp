/*
 * Checks playback of audio sources against the engine clock, without a sound device. Clips of
 * silence give known lengths, advance moves time on, and the ClockAudioDriver records each stretch
 * of playing with its start, end, clip position and volume. A pause, stop, seek, volume change or
 * new clip ends the current stretch, so most cases compare both the state of the source and the
 * record. The AudioServer counts the sources that are playing or paused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioServer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClockAudioDriver.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

namespace {

// Times are summed from many frame steps, so they are compared with a small tolerance.
constexpr double EPS = 1e-9;

// The samples are all zero because just the timing matters. The low default rate keeps clips
// small: 3 seconds take 3000 samples.
std::shared_ptr<AudioClip> silence(const std::string& name, double seconds, int frequency = 1000) {
  const int samples = static_cast<int>(seconds * frequency);
  std::vector<float> pcm(static_cast<size_t>(samples));
  return AudioClip::create(name, samples, 1, frequency, pcm);
}

class AudioSourceTest : public platform::testing::EngineTest {
 protected:
  AudioSource& source(const std::shared_ptr<AudioClip>& clip, const std::string& name = "Speaker") {
    auto& s = object(name).addComponent<AudioSource>();
    s.setClip(clip);
    return s;
  }
  ClockAudioDriver& output() {
    auto* clock = AudioServer::current().clock();
    EXPECT_NE(clock, nullptr);
    return *clock;
  }
  // The start and end times in the driver's record are on this same clock.
  double now() const { return Time::unscaledTime(); }
};

TEST_F(AudioSourceTest, NewSourcesAreQuietDefaults) {
  auto& s = object().addComponent<AudioSource>();
  EXPECT_FALSE(s.clip());
  EXPECT_FLOAT_EQ(s.volume(), 1.0f);
  EXPECT_FALSE(s.loop());
  EXPECT_EQ(s.time(), 0.0);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.outputAudioMixerGroup());
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(logged(LogType::WARNING, "has no loaded clip"));
}

// play, pause, resume, seek and the end, on the headless clock.
TEST_F(AudioSourceTest, TimeFollowsTheEngineClockWhilePlaying) {
  auto& s = source(silence("voice", 3.0));
  s.play();
  EXPECT_TRUE(s.isPlaying());
  advance(1.0);
  EXPECT_NEAR(s.time(), 1.0, EPS);

  s.pause();
  EXPECT_FALSE(s.isPlaying());
  advance(0.5);
  EXPECT_NEAR(s.time(), 1.0, EPS) << "a paused source keeps its place";

  s.play();
  EXPECT_TRUE(s.isPlaying()) << "play resumes after pause";
  advance(0.5);
  EXPECT_NEAR(s.time(), 1.5, EPS);

  s.setTime(2.5);
  EXPECT_EQ(s.time(), 2.5);
  advance(0.25);
  EXPECT_NEAR(s.time(), 2.75, EPS);
  // 2.75 + 0.26 is just past the end at 3.0, which stops the source and puts its time back to
  // zero.
  advance(0.26);
  EXPECT_FALSE(s.isPlaying()) << "a non-looping source stops at its end";
  EXPECT_EQ(s.time(), 0.0);

  const auto& played = output().played();
  ASSERT_EQ(played.size(), 3u);
  // Start and end are engine times, from is the position in the clip. The pause leaves the gap
  // from 1.0 to 1.5, and the seek at 2.0 closes the second stretch and opens the third at position
  // 2.5, which reaches the end of the clip half a second later.
  const double starts[] = {0.0, 1.5, 2.0};
  const double ends[] = {1.0, 2.0, 2.5};
  const double froms[] = {0.0, 1.0, 2.5};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(played[i].clip, "voice");
    EXPECT_NEAR(played[i].start, starts[i], EPS);
    EXPECT_NEAR(played[i].end, ends[i], EPS);
    EXPECT_NEAR(played[i].from, froms[i], EPS);
    EXPECT_EQ(played[i].source, &s);
  }
}

TEST_F(AudioSourceTest, PlayOnAPlayingSourceGoesOnWhereItIs) {
  auto& s = source(silence("song", 3.0));
  s.play();
  advance(1.0);
  s.setTime(2.0);
  s.play();
  advance(0.5);
  EXPECT_NEAR(s.time(), 2.5, EPS);
  EXPECT_EQ(output().played().size(), 2u) << "the seek splits the record, the second play does not";
}

TEST_F(AudioSourceTest, UnPauseResumesOnlyAPausedSource) {
  auto& s = source(silence("fx", 2.0));
  // Nothing has been played yet, so there is no pause to end.
  s.unPause();
  EXPECT_FALSE(s.isPlaying()) << "unPause does not start a stopped source";
  s.play();
  advance(0.5);
  s.pause();
  advance(0.5);
  s.unPause();
  advance(0.5);
  // Half a second before the pause and half a second after it; the paused time does not count.
  EXPECT_NEAR(s.time(), 1.0, EPS);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, StopPutsTheTimeBackToZero) {
  auto& s = source(silence("fx", 2.0));
  s.play();
  advance(0.5);
  const double stoppedAt = now();
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
  advance(0.5);
  EXPECT_EQ(s.time(), 0.0);
  ASSERT_EQ(output().played().size(), 1u);
  EXPECT_NEAR(output().played()[0].end, stoppedAt, EPS);

  // Unlike stop, which resets the time, a seek on a stopped source is kept for the next play.
  s.setTime(1.5);
  s.play();
  advance(0.25);
  EXPECT_NEAR(s.time(), 1.75, EPS) << "a stopped source starts from the time set on it";
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndKeepsPlaying) {
  auto& s = source(silence("music", 1.0));
  s.setLoop(true);
  s.play();
  // Two full rounds of the one-second clip and a quarter of the third. Wrapping does not split the
  // record, so one stretch covers it all.
  advance(2.25);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.25, 1e-6);
  ASSERT_EQ(output().played().size(), 1u);
  EXPECT_TRUE(output().played()[0].playing());
  EXPECT_TRUE(output().played()[0].looping);

  s.setLoop(false);
  // From 0.25 the end is 0.75 seconds away, so 0.8 is enough to pass it.
  advance(0.8);
  EXPECT_FALSE(s.isPlaying()) << "without loop it stops at the next end";
}

TEST_F(AudioSourceTest, TimeIsSetFromZeroToTheLengthInclusive) {
  auto& s = source(silence("fx", 2.0));
  struct Case {
    double seconds;
    bool valid;
  };
  // NAN is false in every ordered comparison, so a range check has to be written in a way that
  // refuses it.
  const Case cases[] = {{0.0, true}, {2.0, true}, {1.25, true}, {-0.001, false}, {2.001, false}, {NAN, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    if (c.valid) {
      s.setTime(c.seconds);
      EXPECT_EQ(s.time(), c.seconds);
    } else {
      EXPECT_THROW(s.setTime(c.seconds), std::out_of_range);
    }
  }
  auto& empty = object().addComponent<AudioSource>();
  // Without a clip the length counts as zero, which leaves 0 as the one valid time.
  EXPECT_NO_THROW(empty.setTime(0));
  EXPECT_THROW(empty.setTime(0.1), std::out_of_range);

  s.setTime(2.0);
  s.play();
  step();
  EXPECT_FALSE(s.isPlaying()) << "started at its very end, it is done at once";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndScaledByTheMixerGroups) {
  auto mixer = AudioMixer::create("Main");
  auto voice = mixer->addGroup("Voice");
  EXPECT_THROW(mixer->addGroup("Voice"), std::invalid_argument);
  EXPECT_EQ(mixer->findGroup("Voice"), voice);
  EXPECT_EQ(mixer->findGroup("Master"), mixer->master());
  // Group names are case-sensitive.
  EXPECT_FALSE(mixer->findGroup("voice"));

  auto& s = source(silence("word", 2.0));
  // NAN has to become silence; a plain clamp by comparison could let it through.
  const std::pair<float, float> clamps[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}, {NAN, 0.0f}};
  for (auto [in, out] : clamps) {
    s.setVolume(in);
    EXPECT_FLOAT_EQ(s.volume(), out);
  }

  s.setVolume(0.8f);
  s.setOutputAudioMixerGroup(voice);
  voice->setVolume(0.5f);
  mixer->setMasterVolume(0.5f);
  // Source, group and master multiply: 0.8 * 0.5 * 0.5 = 0.2. Raising the group to 1.0 later gives
  // 0.8 * 1.0 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(s.effectiveVolume(), 0.2f);
  s.play();
  advance(0.5);
  voice->setVolume(1.0f);
  advance(0.5);

  const auto& played = output().played();
  ASSERT_EQ(played.size(), 2u) << "a volume change while playing starts a new stretch";
  EXPECT_FLOAT_EQ(played[0].volume, 0.2f);
  EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
  // The new stretch carries on at the position already reached, with no gap in time between the
  // two.
  EXPECT_NEAR(played[1].from, 0.5, EPS);
  EXPECT_NEAR(played[0].end, played[1].start, EPS);
}

TEST_F(AudioSourceTest, SourcesOnOneObjectPlayIndependently) {
  auto& host = object("Host");
  auto& a = host.addComponent<AudioSource>();
  auto& b = host.addComponent<AudioSource>();
  a.setClip(silence("a", 2.0));
  b.setClip(silence("b", 2.0));
  a.play();
  b.play();
  advance(0.5);
  // Pausing b must leave a running, although both belong to the same object.
  b.pause();
  advance(0.5);
  EXPECT_NEAR(a.time(), 1.0, EPS);
  EXPECT_NEAR(b.time(), 0.5, EPS);
  EXPECT_EQ(output().playedClip("a").size(), 1u);
  EXPECT_EQ(output().playedClip("b").size(), 1u);
  EXPECT_FALSE(output().playedClip("b")[0].playing());
}

TEST_F(AudioSourceTest, OnlyPlayingAndPausedSourcesAreActive) {
  auto clip = silence("fx", 1.0);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 200; ++i) sources.push_back(&source(clip));
  step();
  EXPECT_EQ(AudioServer::current().activeCount(), 0u);
  for (int i = 0; i < 16; ++i) sources[static_cast<size_t>(i)]->play();
  // A paused source still counts as active, so the count stays at 16. The other 15 run out after
  // one second and drop away.
  sources[0]->pause();
  step();
  EXPECT_EQ(AudioServer::current().activeCount(), 16u);
  advance(1.1);
  EXPECT_EQ(AudioServer::current().activeCount(), 1u) << "only the paused one is left";
}

TEST_F(AudioSourceTest, ANewClipStopsTheSource) {
  auto& s = source(silence("first", 2.0));
  s.play();
  advance(0.5);
  s.setClip(silence("second", 2.0));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0);
  // The new clip also has to close the stretch of the old one.
  EXPECT_FALSE(output().played()[0].playing());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
  auto& s = source(silence("fx", 2.0), "Speaker");
  s.play();
  advance(0.5);
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Playing while disabled does nothing but log a warning.
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(logged(LogType::WARNING, "Cannot play the disabled audio source"));
  s.setEnabled(true);

  auto& other = source(silence("other", 2.0), "Other");
  other.play();
  advance(0.5);
  // The object goes away during the next step. From then on the checks use the server and the
  // record and leave the reference to the source alone.
  destroy(other.sceneObject());
  step();
  const double destroyedAt = now();
  EXPECT_EQ(AudioServer::current().activeCount(), 0u);
  const auto record = output().playedClip("other");
  ASSERT_EQ(record.size(), 1u);
  EXPECT_FALSE(record[0].source) << "the record outlives its source";
  EXPECT_NEAR(record[0].end, destroyedAt, EPS);
}

TEST_F(AudioSourceTest, AnUnloadedClipStopsItsSources) {
  auto clip = silence("song", 2.0);
  auto& s = source(clip);
  s.play();
  advance(0.5);
  // The source still holds the clip, but its samples are gone; it is checked after a step, once
  // the engine has had a frame to notice.
  clip->unload();
  step();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace

namespace {

TEST_F(AudioSourceTest, TheRecordKeepsTheMostRecentStretches) {
  auto& s = source(silence("hum", 1.0));
  // The loop keeps the one-second clip going through all the frames below.
  s.setLoop(true);
  s.play();
  const size_t total = ClockAudioDriver::MAX_RECORDS + 100;
  for (size_t i = 1; i < total; ++i) {
    // The volume alternates so that every call is a real change and starts a new stretch. With the
    // one from play that makes MAX_RECORDS + 100, so the first 100 are dropped and stretch 100,
    // which starts at frame 99, is now the oldest.
    s.setVolume(i % 2 ? 0.5f : 1.0f);
    step();
  }
  const auto& played = output().played();
  ASSERT_EQ(played.size(), ClockAudioDriver::MAX_RECORDS);
  // The first change came at the moment of the play, so stretch k starts at frame k - 1.
  EXPECT_NEAR(played.front().start, 99 * FRAME_STEP, 1e-6) << "the oldest went first";
  EXPECT_TRUE(played.back().playing());
  EXPECT_FALSE(played[played.size() - 2].playing());

  output().clearRecord();
  // 0.25 differs from both volumes used in the loop, so this is a change whichever came last.
  s.setVolume(0.25f);
  step();
  ASSERT_EQ(output().played().size(), 1u) << "after a clear, the playing source starts a new stretch";
  EXPECT_FLOAT_EQ(output().played()[0].volume, 0.25f);
}

}  // namespace
