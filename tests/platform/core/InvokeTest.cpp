/*
 * Checks the named, delayed calls that a component can schedule, repeat, query and cancel. Each
 * test schedules callbacks on a plain component, moves the engine's time on and looks at what ran,
 * either through the journal or through a counter.
 */
#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using ::testing::ElementsAre;

class DelayedCalls : public platform::testing::EngineTest {
 protected:
  std::vector<std::string> j;
  Component& host() { return object().addComponent<Component>(); }
};

TEST_F(DelayedCalls, RunOnceAfterTheirDelayOnScaledTime) {
  Component& h = host();
  h.invoke("a", 0.1, [&] { j.push_back("a"); });
  EXPECT_TRUE(h.isInvoking("a"));
  advance(0.08);
  EXPECT_TRUE(j.empty());
  advance(0.02);
  EXPECT_THAT(j, ElementsAre("a"));
  EXPECT_FALSE(h.isInvoking("a"));
  // At time scale 0 the 0.01 s delay of b does not elapse, however many frames pass.
  Time::setTimeScale(0);
  h.invoke("b", 0.01, [&] { j.push_back("b"); });
  advance(1);
  EXPECT_THAT(j, ElementsAre("a"));
}

TEST_F(DelayedCalls, RepeatingCallsKeepTheirPeriodUntilCancelled) {
  backend().setFrameStep(0.01);
  Component& h = host();
  int n = 0;
  h.invokeRepeating("tick", 0.05, 0.1, [&] { ++n; });
  advance(0.36);  // at 0.05, 0.15, 0.25, 0.35
  EXPECT_EQ(n, 4);
  h.cancelInvoke("tick");
  advance(0.5);
  EXPECT_EQ(n, 4);
  // Without a name the question covers calls of any name.
  EXPECT_FALSE(h.isInvoking());
}

TEST_F(DelayedCalls, ARepeatingCallCanCancelItself) {
  Component& h = host();
  int n = 0;
  h.invokeRepeating("self", 0, 0.01, [&] {
    // The cancel comes from inside the running call. Ten frames at 60 fps last about 0.17 s, room
    // for some 16 calls, yet n stops at 3.
    if (++n == 3) h.cancelInvoke("self");
  });
  step(10);
  EXPECT_EQ(n, 3);
}

TEST_F(DelayedCalls, RunOnInactiveObjectsAndDieWithTheComponent) {
  Component& h = host();
  // Unlike a routine, a delayed call can be scheduled and run on an inactive object.
  h.sceneObject().setActive(false);
  h.invoke("inactive", 0.01, [&] { j.push_back("inactive"); });
  step(2);
  EXPECT_THAT(j, ElementsAre("inactive"));
  h.invoke("dead", 0.05, [&] { j.push_back("dead"); });
  destroy(h.sceneObject());
  advance(0.2);
  EXPECT_THAT(j, ElementsAre("inactive"));
}

TEST_F(DelayedCalls, DueCallsRunInDueOrderAndCancelByNameOrAll) {
  Component& h = host();
  h.invoke("late", 0.03, [&] { j.push_back("late"); });
  h.invoke("early", 0.01, [&] { j.push_back("early"); });
  h.invoke("gone", 0.02, [&] { j.push_back("gone"); });
  h.cancelInvoke("gone");
  // One frame of 0.1 s makes both remaining calls due together, so their order must come from the
  // due times, 0.01 before 0.03, and not from the order of scheduling.
  backend().setFrameStep(0.1);
  step();
  EXPECT_THAT(j, ElementsAre("early", "late"));
  h.invoke("x", 1, [] {});
  h.invoke("y", 1, [] {});
  h.cancelInvoke();
  EXPECT_FALSE(h.isInvoking());
}
