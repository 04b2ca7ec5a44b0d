/*
 * Follows single sounds from play to completion and checks how pausing, seeking, replaying,
 * looping and stopping move that moment, and how volume follows the layer. Sounds come mainly from
 * the manager's Play, and time advances by stepping whole frames, so completion is measured as a
 * number of frames. The manager's list of audible sounds is read alongside, because a sound has to
 * leave it on completing or stopping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "SoundTest.h"
#include "platform/core/Engine.h"
#include "src/sound/AudibleSound.h"

namespace sound_test {
namespace {

using platform::LogType;
using AudibleSoundTest = SoundTest;
using Sounds = std::vector<std::shared_ptr<AudibleSound>>;

constexpr double EPS = 1e-9;

// A 3.0 s clip at 60 frames a second: when does it complete after what the script did?
struct CompletionCase {
  const char* name;
  // Runs after the play; `step` moves whole frames.
  std::function<void(AudibleSound&, const std::function<void(int)>& step)> script;
  // This is the time left in the clip times 60. Pausing at 1.0 of 3.0 leaves 2.0 s, so 120 frames;
  // a seek beyond the end leaves nothing and completes on the next frame.
  int framesToComplete;  // counted from the end of the script
};

TEST_F(AudibleSoundTest, CompletesWhenWhatIsLeftOfTheClipHasPlayed) {
  const CompletionCase cases[] = {
      {"from the start", [](AudibleSound&, auto&) {}, 180},
      {"paused at 1.0 and resumed later",
       [](AudibleSound& s, auto& step) {
         step(60);
         s.Pause(false);
         // Frames spent paused do not count: if they did, only 30 would remain after the resume.
         step(90);
         s.Play();
       },
       120},
      {"seek to 2.5 while playing",
       [](AudibleSound& s, auto& step) {
         step(30);
         // At this point 150 frames were left from the first play. The seek leaves 0.5 s, so the
         // wait has to be replaced by one of 30 frames.
         s.Position(2.5);
       },
       30},
      {"seek beyond the end", [](AudibleSound& s, auto&) { s.Position(10.0); }, 1},
      {"seek below 0",
       [](AudibleSound& s, auto& step) {
         step(60);
         s.Position(-1.0);
       },
       180},
      {"seek while paused, then resume",
       [](AudibleSound& s, auto& step) {
         step(60);
         s.Pause(true);
         s.Position(2.0);
         step(300);  // no wait was started by the seek
         s.Play();
       },
       60},
      {"played again while playing",
       [](AudibleSound& s, auto& step) {
         step(60);
         // Playing again neither restarts the clip, which would give 180, nor adds a second wait.
         s.Play();
       },
       120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto sound = manager()->Play(clip("voice", 3.0));
    auto done = countCompletions(sound);
    c.script(*sound, [&](int frames) { step(frames); });
    ASSERT_EQ(*done, 0);
    EXPECT_EQ(framesUntil([&] { return *done > 0; }), c.framesToComplete);
    // Longer than the whole 180-frame clip, so a wait left over from before a seek or a pause
    // would fire here and raise the count.
    step(400);
    EXPECT_EQ(*done, 1) << "completed more than once";
    EXPECT_TRUE(manager()->getAudibleSounds().empty());
  }
}

TEST_F(AudibleSoundTest, SeekingIsClampedToTheClip) {
  auto sound = manager()->Play(clip("voice", 3.0));
  sound->Position(10.0);
  EXPECT_DOUBLE_EQ(sound->Position(), 3.0);
  sound->Position(-0.5);
  EXPECT_DOUBLE_EQ(sound->Position(), 0.0);
  sound->Position(1.25);
  EXPECT_DOUBLE_EQ(sound->Position(), 1.25);
}

TEST_F(AudibleSoundTest, StoppingRaisesNoCompletion) {
  auto pop = clip("pop", 1.0);
  auto sound = manager()->Play(pop);
  auto done = countCompletions(sound);
  step(30);
  sound->Stop();
  EXPECT_FALSE(manager()->IsPlaying(pop));
  EXPECT_TRUE(manager()->getAudibleSounds().empty());
  // Twice the clip's length, so a wait that survived Stop would have fired by now.
  step(120);
  EXPECT_EQ(*done, 0);
  // Stop also rewinds, and the source still exists, since Position would otherwise throw.
  EXPECT_DOUBLE_EQ(sound->Position(), 0.0);
}

TEST_F(AudibleSoundTest, ALoopingSoundNeverCompletes) {
  auto music = clip("music", 1.0, SoundManager::BACKGROUND);
  auto sound = manager()->Play(music);
  sound->loop(true);
  EXPECT_TRUE(sound->loop());
  auto done = countCompletions(sound);
  // More than six passes through the one-second clip.
  step(400);
  EXPECT_EQ(*done, 0);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(manager()->getAudibleSounds(), Sounds{sound});
  // Pausing with true takes the sound off the audible list; pausing with false leaves it there, as
  // the manager's tests show.
  sound->Pause(true);
  EXPECT_TRUE(manager()->getAudibleSounds().empty());
}

TEST_F(AudibleSoundTest, LoopNeedsASource) {
  // With no object to sit on, the sound gets no source, so setting loop is refused with an error
  // and reading it gives false.
  auto sound = AudibleSound::Create(clip("pop", 1.0), nullptr);
  EXPECT_TRUE(logged(LogType::WARNING, "Sound contruction failed!"));
  sound->loop(true);
  EXPECT_TRUE(logged(LogType::ERROR, "Cannot set loop, source does not yet exist. (Call play first)"));
  EXPECT_FALSE(sound->loop());
}

TEST_F(AudibleSoundTest, ASoundWhoseConstructionFailedNeverPlays) {
  auto& gone = object("Gone");
  platform::destroyImmediate(&gone);
  auto sound = AudibleSound::Create(clip("pop", 1.0), &gone);
  EXPECT_TRUE(logged(LogType::WARNING, "Sound contruction failed!"));
  sound->Play();
  EXPECT_TRUE(logged(LogType::WARNING, "Dew to construcor failure sound cannot play!"));
  EXPECT_FALSE(sound->isPlaying());
  // Without a source there is no position to read, so this throws, whereas Play only logs a
  // warning.
  EXPECT_THROW(sound->Position(), std::runtime_error);
  EXPECT_TRUE(manager()->getAudibleSounds().empty());
}

TEST_F(AudibleSoundTest, PlayingOnAnotherObjectGivesItAProcessor) {
  auto& speaker = object("Speaker");
  auto sound = manager()->Play(clip("pop", 1.0), &speaker, false);
  ASSERT_NE(sound, nullptr);
  EXPECT_NE(speaker.getComponent<SoundManagerEventProccessor>(), nullptr);
  // The source sits on the given object and the manager's own host stays empty.
  EXPECT_EQ(sourcesOn(speaker), 1u);
  EXPECT_EQ(sourcesOn(host()), 0u);
  auto done = countCompletions(sound);
  EXPECT_EQ(framesUntil([&] { return *done == 1; }), 60);
}

TEST_F(AudibleSoundTest, EveryInstanceFollowsItsLayersVolume) {
  auto m = manager();
  auto hello = clip("hello", 3.0, SoundManager::VOICE);
  hello->RelativeVolume(0.4f);
  auto pop = clip("pop", 3.0);
  auto a = m->Play(hello);
  auto b = m->Play(hello);
  auto other = m->Play(pop);
  EXPECT_FLOAT_EQ(a->ActualVolume(), 0.4f);

  // The volume heard is the layer's times the clip's relative one: 0.5 * 0.4 = 0.2. It reaches
  // sounds already playing as well as one started afterwards, and leaves the other layer's at 1.0.
  m->getLayerByName("VOICE")->Volume(0.5f);
  EXPECT_FLOAT_EQ(a->ActualVolume(), 0.2f);
  EXPECT_FLOAT_EQ(b->ActualVolume(), 0.2f);
  EXPECT_FLOAT_EQ(m->Play(hello)->ActualVolume(), 0.2f);
  EXPECT_FLOAT_EQ(other->ActualVolume(), 1.0f);

  // Detached, b keeps 0.2 while a returns to 0.4. Once attached again it follows the next change:
  // 0.25 * 0.4 = 0.1.
  b->UpdateVolumeFromLayer(false);
  m->getLayerByName("VOICE")->Volume(1.0f);
  EXPECT_FLOAT_EQ(a->ActualVolume(), 0.4f);
  EXPECT_FLOAT_EQ(b->ActualVolume(), 0.2f);
  b->UpdateVolumeFromLayer(true);
  m->getLayerByName("VOICE")->Volume(0.25f);
  EXPECT_FLOAT_EQ(b->ActualVolume(), 0.1f);
}

TEST_F(AudibleSoundTest, AVolumeChangeDropsACleanedUpSoundFromThePlayingList) {
  auto m = manager();
  auto pop = clip("pop", 3.0);
  auto kept = m->Play(pop);
  auto cleaned = m->Play(pop);
  cleaned->CleanUp();
  // CleanUp alone does not take the sound off the list; the volume change below does.
  EXPECT_EQ(m->getAudibleSounds(), (Sounds{kept, cleaned}));
  m->defaultLayer->Volume(0.5f);
  EXPECT_EQ(m->getAudibleSounds(), Sounds{kept});
  // The cleaned sound's source is counted as gone only after a frame has passed.
  step();
  EXPECT_EQ(sourcesOn(host()), 1u);
}

}  // namespace
}  // namespace sound_test
