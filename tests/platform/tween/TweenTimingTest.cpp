/*
 * Pins tween timing to exact frames: a step is a sixtieth of a second, so one second ends at frame
 * 60. One shared mover is tweened along x, and completions are recorded as frame counts, which
 * shows both when and how often they ran. Delays, loops, easing, time scale and handles of
 * finished tweens are each checked against these counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"

using namespace platform;

namespace {

class TweenTiming : public platform::testing::EngineTest {
 protected:
  float x() const { return mover->transform().position().x; }

  // A linear tween of the mover's x from 0 to `to`.
  Tween moveX(float to, double duration) {
    return tweenPositionX(mover->transform(), to, duration).setEase(Ease::LINEAR);
  }

  // The frame count at each on-complete.
  Tween& recordCompletion(Tween& t) {
    // Returns the same handle, so the call can be chained; the list belongs to the fixture and
    // outlives the tween.
    return t.onComplete([this] { completedAt.push_back(Time::frameCount()); });
  }

  void SetUp() override {
    // The base fixture must be set up first, because object() needs the running engine.
    platform::testing::EngineTest::SetUp();
    mover = &object("Mover");
  }

  SceneObject* mover = nullptr;
  std::vector<uint64_t> completedAt;
};

// Spawns a tween in its first update, so the tween is made in the middle of a frame.
struct StartsTweenInUpdate : Component {
  Tween tween;
  std::vector<uint64_t>* completedAt = nullptr;
  void update() override {
    // The handle stays set after the tween ends, so later updates do not start a second one.
    if (!tween.isNone()) return;
    tween = tweenPositionX(transform(), 1, 0.5).setEase(Ease::LINEAR).onComplete([this] {
      completedAt->push_back(Time::frameCount());
    });
  }
};

}  // namespace

TEST_F(TweenTiming, LinearTweenLandsOnTheFrameItsDurationIsReached) {
  Tween t = moveX(10, 1);
  recordCompletion(t);
  EXPECT_TRUE(t.isActive());
  EXPECT_EQ(x(), 0);
  step(15);
  EXPECT_NEAR(x(), 2.5f, 1e-4f);
  // Now at frame 59, one short of the end: nearly at the target but not completed.
  step(44);
  EXPECT_NEAR(x(), 10 * 59 / 60.0f, 1e-3f);
  EXPECT_TRUE(completedAt.empty());
  step();
  EXPECT_EQ(x(), 10);
  EXPECT_EQ(completedAt, std::vector<uint64_t>{60});
  EXPECT_FALSE(t.isActive());
  step(10);
  EXPECT_EQ(completedAt.size(), 1u);
  // A finished tween is also removed from the runner, not just marked inactive.
  EXPECT_EQ(TweenRunner::current().activeCount(), 0u);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
  tweenPositionX(mover->transform(), 8, 1);
  step(30);
  // OUT_QUAD at half time is 0.75; linear easing would give 4 instead of 6.
  EXPECT_NEAR(x(), 8 * 0.75f, 1e-3f);
}

TEST_F(TweenTiming, EaseShapesTheWayAndEndsOnTarget) {
  moveX(1, 1).setEase(Ease::IN_CUBIC);
  step(30);
  EXPECT_NEAR(x(), 0.125f, 1e-3f);
  step(30);
  EXPECT_EQ(x(), 1);
}

TEST_F(TweenTiming, TweenMadeDuringAFrameStartsCountingFromThatFrame) {
  auto& c = mover->addComponent<StartsTweenInUpdate>();
  c.completedAt = &completedAt;
  step();  // the tween is made in this frame's update, at frame 1
  EXPECT_FALSE(c.tween.isNone());
  EXPECT_EQ(x(), 0);
  step(29);
  EXPECT_TRUE(completedAt.empty());
  // Made in frame 1, the tween needs 30 more frames for its half second and so ends in frame 31,
  // not 30.
  step();
  EXPECT_EQ(completedAt, std::vector<uint64_t>{31});
  EXPECT_EQ(x(), 1);
}

TEST_F(TweenTiming, DelayWaitsAndTakesTheStartValueWhenItEnds) {
  Tween t = moveX(10, 0.5).setDelay(0.5);
  recordCompletion(t);
  step(20);
  EXPECT_EQ(x(), 0);
  mover->transform().setPosition({4, 0, 0});  // moved by someone else while the tween waits
  // Frame 30 ends the delay, and the position is still the one set from outside.
  step(10);
  EXPECT_EQ(x(), 4);
  step(15);
  // Halfway from 4, not from the original 0, to 10.
  EXPECT_NEAR(x(), 7, 1e-3f);
  step(15);
  EXPECT_EQ(x(), 10);
  EXPECT_EQ(completedAt, std::vector<uint64_t>{60});
}

TEST_F(TweenTiming, RestartLoopsJumpBackAndCompleteOnce) {
  Tween t = moveX(1, 0.5).setLoops(3);
  recordCompletion(t);
  int updates = 0;
  t.onUpdate([&] { ++updates; });
  step(15);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  step(30);  // 0.75 s: a quarter of the way through the second loop
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  step(6);  // 0.85 s
  // 0.85 seconds is 0.35 into a loop of 0.5, hence 0.7.
  EXPECT_NEAR(x(), 0.7f, 1e-3f);
  step(39);
  EXPECT_EQ(x(), 1);
  EXPECT_EQ(completedAt, std::vector<uint64_t>{90});
  // On-update runs once in each of the 90 frames, the last one included, while on-complete runs
  // only after the third loop.
  EXPECT_EQ(updates, 90);
}

TEST_F(TweenTiming, YoyoPlaysEveryOtherLoopBackwards) {
  Tween t = moveX(1, 0.5).setLoops(2, LoopType::YOYO).setEase(Ease::IN_QUAD);
  recordCompletion(t);
  step(15);
  EXPECT_NEAR(x(), 0.25f, 1e-3f);
  step(21);  // 0.1 s into the way back: the ease runs backwards too
  // A fifth of the way back leaves 0.8 of the curve's time, and 0.8 squared is 0.64. Easing the
  // way back afresh would give 1 - 0.04 = 0.96.
  EXPECT_NEAR(x(), 0.64f, 1e-3f);
  step(24);
  // An even number of yoyo loops ends at the start value, not at the target.
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(completedAt, std::vector<uint64_t>{60});
}

TEST_F(TweenTiming, OddYoyoCountEndsAtTheTargetAndInfiniteNeverCompletes) {
  Tween odd = moveX(1, 0.25).setLoops(3, LoopType::YOYO);
  recordCompletion(odd);
  // Three loops of 0.25 seconds take 45 frames; the third runs forwards again and so ends at 1.
  step(45);
  EXPECT_EQ(x(), 1);
  EXPECT_EQ(completedAt.size(), 1u);

  auto& blinker = object("Blinker");
  Tween forever = tweenLocalScale(blinker.transform(), 0.5f, 0.2)
                      .setEase(Ease::LINEAR)
                      .setLoops(Tween::INFINITE_LOOPS, LoopType::YOYO);
  forever.onComplete([&] { ADD_FAILURE() << "an endless tween completed"; });
  advance(10.1);  // 50 loops and a half: halfway down the 51st, which goes towards the target
  EXPECT_TRUE(forever.isActive());
  EXPECT_NEAR(blinker.transform().localScale().x, 0.75f, 1e-2f);
  // Six frames are 0.1 seconds, the other half of that loop, which brings the scale to its target.
  step(6);
  EXPECT_NEAR(blinker.transform().localScale().x, 0.5f, 1e-2f);
}

TEST_F(TweenTiming, ScaledTweensFollowTimeScaleAndUnscaledOnesDoNot) {
  auto& other = object("Other");
  Tween scaled = moveX(1, 1);
  Tween unscaled = tweenPositionX(other.transform(), 1, 1).setEase(Ease::LINEAR).setUnscaledTime();
  // At half speed, 60 frames give the scaled tween 0.5 seconds and the unscaled one its full
  // second.
  Time::setTimeScale(0.5);
  step(60);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  EXPECT_EQ(other.transform().position().x, 1);
  EXPECT_FALSE(unscaled.isActive());
  // A scale of zero freezes the tween without ending it.
  Time::setTimeScale(0);
  step(60);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  EXPECT_TRUE(scaled.isActive());
}

TEST_F(TweenTiming, ZeroDurationLandsInTheNextFrame) {
  Tween t = moveX(3, 0);
  recordCompletion(t);
  // Even with no duration nothing is written at creation; the value changes when the runner next
  // updates.
  EXPECT_EQ(x(), 0);
  step();
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(completedAt, std::vector<uint64_t>{1});
}

TEST_F(TweenTiming, MisuseThrowsAndDeadHandlesIgnoreSettings) {
  EXPECT_THROW(moveX(1, -1), std::invalid_argument);
  Tween t = moveX(1, 0.1);
  // Zero loops and -2 are refused when set, and the tween itself carries on unharmed, as the steps
  // below show.
  EXPECT_THROW(t.setLoops(0), std::invalid_argument);
  EXPECT_THROW(t.setLoops(-2), std::invalid_argument);
  EXPECT_THROW(t.setDelay(-0.5), std::invalid_argument);
  step(6);
  EXPECT_FALSE(t.isActive());
  // Settings on a finished tween change nothing and bring nothing back.
  t.setLoops(5).setDelay(1).setEase(Ease::IN_BACK).onComplete([] { ADD_FAILURE(); });
  // A revived tween would still be waiting out its one-second delay after these 30 frames and
  // would show as active.
  step(30);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(x(), 1);
  // A default handle has never had a tween, unlike a dead one; settings and kill must be accepted
  // on it and do nothing.
  Tween none;
  EXPECT_TRUE(none.isNone());
  EXPECT_FALSE(none.isActive());
  none.setEase(Ease::LINEAR).kill(true);
}
