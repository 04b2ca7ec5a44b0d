/*
 * Checks a component that holds an animator disabled and enables it after a random whole number of
 * seconds. The tests set its fields while its object is inactive, activate it, and then step
 * frames until the animator comes on or the time has safely passed.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/AnimRandomStart.h"

using platform::Animator;
using platform::LogType;
using VyrUtils::Visual::AnimRandomStart;

namespace {

class AnimRandomStartTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A quarter second is exact in binary, so four frames add up to exactly one second and the
    // delays can be compared with ==.
    backend().setFrameStep(0.25);
  }
  // Built inactive, as a scene is, so the editor values are in place when it wakes.
  AnimRandomStart& starter(Animator* animator, int min, int max) {
    auto& o = object("Bird");
    o.setActive(false);
    auto& s = o.addComponent<AnimRandomStart>();
    s.AnimationControler = animator;
    s.MinStartTime = min;
    s.MaxStartTime = max;
    return s;
  }
};

TEST_F(AnimRandomStartTest, StartsAfterOneOrTwoWholeSecondsNeverThree) {
  std::set<double> delays;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    auto& holder = object("Animation");
    Animator& animator = holder.addComponent<Animator>();
    platform::Random::seed(seed);
    // The upper bound is exclusive: 1 and 3 allow delays of 1 or 2 seconds.
    AnimRandomStart& s = starter(&animator, 1, 3);
    double created = platform::Time::time();
    s.sceneObject().setActive(true);
    EXPECT_FALSE(animator.enabled()) << "disabled when created";
    // Caps the wait at 40 frames, ten seconds, so a start that fails to come ends in a failed
    // assertion instead of an endless loop.
    int frames = 0;
    while (!animator.enabled() && frames++ < 40) step();
    ASSERT_TRUE(animator.enabled()) << "seed " << seed;
    double delay = platform::Time::time() - created;
    EXPECT_TRUE(delay == 1 || delay == 2) << "seed " << seed << ": " << delay;
    delays.insert(delay);
    platform::destroy(holder);
    platform::destroy(s.sceneObject());
    step();
  }
  EXPECT_EQ(delays, (std::set<double>{1, 2})) << "both delays come up";
}

TEST_F(AnimRandomStartTest, WithoutAnAnimatorItReportsOnceAndDoesNothing) {
  AnimRandomStart& s = starter(nullptr, 0, 1);
  s.sceneObject().setActive(true);
  step(10);
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
}

TEST_F(AnimRandomStartTest, AnAnimatorGoneBeforeItsTimeIsLeftAlone) {
  auto& holder = object("Animation");
  Animator& animator = holder.addComponent<Animator>();
  // The bounds 2 and 3 leave 2 seconds as the only delay. The animator is destroyed after one
  // frame, and the 12 steps that follow bring the clock to 3.25 seconds, well past the moment it
  // would have been enabled.
  AnimRandomStart& s = starter(&animator, 2, 3);
  s.sceneObject().setActive(true);
  step();
  platform::destroy(holder);
  step(12);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
  EXPECT_TRUE(messages(LogType::ERROR).empty());
}

}  // namespace
