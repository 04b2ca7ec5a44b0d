/*
 * Checks how routines start, wait, nest and end. A routine is a coroutine that yields waits:
 * starting it on a component runs it at once up to its first yield, and the engine resumes it in a
 * later phase or frame once the wait is over. The tests write a journal from inside the routines,
 * step the engine and compare how far each one got. Routines belong to their host, so many tests
 * stop, deactivate or destroy the host and check that nothing runs on.
 */
#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using ::testing::ElementsAre;

class Routines : public platform::testing::EngineTest {
 protected:
  std::vector<std::string> j;
  // Each call makes a new object, so a routine can lose its host without touching the others.
  Component& host(const std::string& name = "host") { return object(name).addComponent<Component>(); }
};

namespace {
// Writes count steps, each followed by one wait, and then end. With count 1, starting it writes
// step0 and a single resume writes end. The wait is taken by value and lives in the coroutine, but
// j is a reference and must outlive the routine.
Routine steps(std::vector<std::string>& j, Wait wait, int count) {
  for (int i = 0; i < count; ++i) {
    j.push_back("step" + std::to_string(i));
    co_yield wait;
  }
  j.push_back("end");
}

// The first run gets as far as the yield. The exception comes only when it is resumed.
Routine throwsAfterOneStep(std::vector<std::string>& j) {
  j.push_back("before");
  co_yield nullptr;
  throw std::runtime_error("boom");
}

Routine nested(std::vector<std::string>& j) {
  j.push_back("outer");
  // Yielding a routine starts it straight away, so step0 follows outer before any frame has
  // passed.
  co_yield steps(j, nextFrame(), 2);
  j.push_back("outer-after");
}
}  // namespace

TEST_F(Routines, FirstStepRunsAtOnceUpToTheFirstYield) {
  auto handle = host().startRoutine(steps(j, nextFrame(), 2));
  EXPECT_THAT(j, ElementsAre("step0"));
  EXPECT_TRUE(handle.isRunning());
  step();
  EXPECT_THAT(j, ElementsAre("step0", "step1"));
  step();
  EXPECT_THAT(j, ElementsAre("step0", "step1", "end"));
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(Routines, WaitsResumeWhenTheirConditionIsMet) {
  // framesUntilResumed counts whole frames stepped before end appears. 0 stands for a wait that
  // ends within the very first frame and is handled apart from the loop below.
  struct Case {
    const char* name;
    Wait wait;
    int framesUntilResumed;
  };
  bool flag = false;
  std::vector<Case> cases;
  cases.push_back({"next frame", nextFrame(), 1});
  cases.push_back({"0.1 s at 60 fps", waitForSeconds(0.1), 6});
  cases.push_back({"zero seconds still yields a frame", waitForSeconds(0), 1});
  cases.push_back({"end of frame is this frame", waitForEndOfFrame(), 0});
  cases.push_back({"until a flag set on frame 3", waitUntil([&] { return flag; }), 3});
  for (auto& c : cases) {
    j.clear();
    flag = false;
    Component& h = host(c.name);
    h.startRoutine(steps(j, c.wait, 1));
    int frames = 0;
    if (c.framesUntilResumed > 0)
      while (j.size() < 2 && frames < 20) {
        ++frames;
        // Set before the step, so the condition is already true when frame 3 tests it.
        if (frames == 3) flag = true;
        step();
      }
    else
      step();
    EXPECT_THAT(j, ElementsAre("step0", "end")) << c.name;
    EXPECT_EQ(frames, c.framesUntilResumed) << c.name;
  }
}

TEST_F(Routines, ScaledWaitsStallWhenTimeIsFrozenButRealtimeWaitsDoNot) {
  Time::setTimeScale(0);
  std::vector<std::string> scaled, real;
  host("a").startRoutine(steps(scaled, waitForSeconds(0.05), 1));
  host("b").startRoutine(steps(real, waitForSecondsRealtime(0.05), 1));
  // Ten frames at 60 fps make about 0.17 s, well past the 0.05 s wait in real time, while scaled
  // time stands still.
  step(10);
  EXPECT_THAT(scaled, ElementsAre("step0"));
  EXPECT_THAT(real, ElementsAre("step0", "end"));
}

TEST_F(Routines, YieldingARoutineWaitsForItToFinish) {
  host().startRoutine(nested(j));
  EXPECT_THAT(j, ElementsAre("outer", "step0"));
  step();
  EXPECT_THAT(j, ElementsAre("outer", "step0", "step1"));
  step();
  // The outer routine goes on in the same frame in which the inner one ends, with no frame lost in
  // between.
  EXPECT_THAT(j, ElementsAre("outer", "step0", "step1", "end", "outer-after"));
}

TEST_F(Routines, YieldingAHandleWaitsForThatRoutine) {
  Component& h = host();
  auto inner = h.startRoutine(steps(j, waitForSeconds(0.05), 1));
  // Takes what it needs as parameters, which are kept in the coroutine. Captures would live in the
  // lambda object instead and be lost if that went first.
  auto waiter = [](std::vector<std::string>& j, RoutineHandle other) -> Routine {
    co_yield other;
    j.push_back("waiter");
  };
  h.startRoutine(waiter(j, inner));
  advance(0.1);
  EXPECT_THAT(j, ElementsAre("step0", "end", "waiter"));
}

TEST_F(Routines, YieldingAnAsyncOperationWaitsUntilItIsDone) {
  // The routine only asks isDone, so the test decides through the flag when the wait ends.
  struct Flagged : AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
  };
  auto op = std::make_shared<Flagged>();
  auto waiter = [](std::vector<std::string>& j, std::shared_ptr<Flagged> op) -> Routine {
    co_yield op;
    j.push_back("resumed");
  };
  host().startRoutine(waiter(j, op));
  step(3);
  EXPECT_TRUE(j.empty());
  op->done = true;
  step();
  EXPECT_THAT(j, ElementsAre("resumed"));
}

TEST_F(Routines, EndOfFrameWaitsResumeEveryFrameAndAfterFramesWithoutAny) {
  auto everyEnd = [](int& ends) -> Routine {
    for (;;) {
      co_yield waitForEndOfFrame();
      // Runs at the end of the frame and then yields the same wait again. That wait must count for
      // the next frame, or the loop would never leave the current one.
      ++ends;
    }
  };
  int ends = 0;
  host("every end").startRoutine(everyEnd(ends));
  step();
  EXPECT_EQ(ends, 1);
  step(3);
  EXPECT_EQ(ends, 4) << "yielded again at the end of a frame, it is due at the end of the next one";

  // No end-of-frame wait for five frames, then one yielded in the frame phase is due in that frame.
  auto later = [](std::vector<std::string>& j) -> Routine {
    co_yield waitForSeconds(0.1);
    j.push_back("seconds");
    co_yield waitForEndOfFrame();
    j.push_back("end of frame");
  };
  host("later").startRoutine(later(j));
  int frames = 0;
  // Stops after the step that wrote seconds. Finding both entries afterwards shows that the
  // end-of-frame wait was met within that same step.
  while (j.empty() && frames < 20) {
    ++frames;
    step();
  }
  // 0.1 s takes six frames at 60 fps.
  EXPECT_EQ(frames, 6);
  EXPECT_THAT(j, ElementsAre("seconds", "end of frame"));
}

TEST_F(Routines, AWaitConditionMayEndItsOwnRoutine) {
  struct Case {
    const char* name;
    void (*end)(Component& host, const RoutineHandle& self);
  };
  const Case cases[] = {
      {"stops it", [](Component& host, const RoutineHandle& self) { host.stopRoutine(self); }},
      {"destroys its host", [](Component& host, const RoutineHandle&) { destroyImmediate(&host.sceneObject()); }},
  };
  auto waiter = [](std::vector<std::string>& j, std::function<bool()> condition) -> Routine {
    co_yield waitUntil(std::move(condition));
    j.push_back("resumed");
  };
  for (const Case& c : cases) {
    j.clear();
    Component& h = host(c.name);
    // Declared ahead of the routine because the condition captures it by reference. It gets its
    // value when startRoutine returns, before a later frame tests the condition.
    RoutineHandle self;
    // Shared with the condition, so the count can still be read after the routine and its
    // condition are gone.
    auto calls = std::make_shared<int>(0);
    // The condition reads its own captures after ending the routine that yielded it.
    self = h.startRoutine(waiter(j, [&h, &self, calls, end = c.end] {
      end(h, self);
      ++*calls;
      // The answer says resume, but the routine has just been ended, so resumed must not appear in
      // j.
      return true;
    }));
    step(2);
    // Two frames were stepped, so a count of 1 shows that the condition is not asked again.
    EXPECT_EQ(*calls, 1) << c.name;
    EXPECT_FALSE(self.isRunning()) << c.name;
    EXPECT_TRUE(j.empty()) << c.name;
  }
}

TEST_F(Routines, EndWhenTheHostIsDeactivatedOrDestroyedButNotWhenDisabled) {
  Component& disabled = host("disabled");
  disabled.startRoutine(steps(j, nextFrame(), 3));
  disabled.setEnabled(false);
  step();
  EXPECT_THAT(j, ElementsAre("step0", "step1")) << "disabling keeps the routine";

  std::vector<std::string> deactivated;
  Component& d = host("deactivated");
  auto handle = d.startRoutine(steps(deactivated, nextFrame(), 3));
  // Deactivating ends the routine for good. Activating the object again does not bring it back.
  d.sceneObject().setActive(false);
  d.sceneObject().setActive(true);
  step(3);
  EXPECT_THAT(deactivated, ElementsAre("step0"));
  EXPECT_FALSE(handle.isRunning());

  std::vector<std::string> destroyed;
  Component& x = host("destroyed");
  x.startRoutine(steps(destroyed, nextFrame(), 3));
  // The host lasts until the end of the next frame, so its routine is resumed once more and writes
  // step1.
  destroy(x.sceneObject());
  step(3);
  EXPECT_THAT(destroyed, ElementsAre("step0", "step1")) << "destroy waits for the end of the frame";
}

TEST_F(Routines, StartOnAnInactiveObjectFailsWithAnError) {
  Component& h = host();
  h.sceneObject().setActive(false);
  auto handle = h.startRoutine(steps(j, nextFrame(), 1));
  // The start is refused with an empty handle, and not even the part before the first yield runs.
  EXPECT_TRUE(handle.isNone());
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(logged(LogType::ERROR, "inactive"));
}

TEST_F(Routines, StopByHandleOrAllAtOnce) {
  Component& h = host();
  std::vector<std::string> a, b, c;
  auto ha = h.startRoutine(steps(a, nextFrame(), 3));
  h.startRoutine(steps(b, nextFrame(), 3));
  // Ends only the routine of this handle. The other one on the same host goes on.
  h.stopRoutine(ha);
  step();
  EXPECT_THAT(a, ElementsAre("step0"));
  EXPECT_THAT(b, ElementsAre("step0", "step1"));
  h.stopAllRoutines();
  step();
  EXPECT_THAT(b, ElementsAre("step0", "step1"));
  h.stopRoutine(RoutineHandle{});  // stopping none does nothing
}

TEST_F(Routines, DestroyingTheHostFromInsideItsOwnRoutineIsSafe) {
  for (bool immediate : {true, false}) {
    j.clear();
    Component& h = host(immediate ? "now" : "deferred");
    auto selfDestroy = [](std::vector<std::string>& j, Component& self, bool immediate) -> Routine {
      co_yield nullptr;
      if (immediate)
        destroyImmediate(&self.sceneObject());
      else
        destroy(&self.sceneObject());
      // The host is already destroyed or due to be, yet the body runs on to its next yield. Both
      // the routine's own state and the host's name must still be readable here.
      j.push_back("after-destroy:" + self.sceneObject().name());
      co_yield nullptr;
      j.push_back("never");
    };
    h.startRoutine(selfDestroy(j, h, immediate));
    // The first frame resumes the routine and destroys the host. The further ones show that it is
    // not resumed again.
    step(3);
    EXPECT_THAT(j, ElementsAre(std::string("after-destroy:") + (immediate ? "now" : "deferred"))) << immediate;
  }
}

TEST_F(Routines, AThrowingRoutineEndsAndIsReported) {
  host().startRoutine(throwsAfterOneStep(j));
  // The exception does not leave step. The engine logs it and drops the routine.
  step(3);
  EXPECT_THAT(j, ElementsAre("before"));
  EXPECT_TRUE(logged(LogType::EXCEPTION, "boom"));
}

TEST_F(Routines, CanBeSteppedByHandIgnoringWaits) {
  // Not started on any component, so no engine drives it and no time has to pass.
  Routine r = steps(j, waitForSeconds(100), 2);
  // Each call runs to the next yield and returns true, or returns false at the end: step0, step1,
  // then end. The 100 s wait can be read through current but holds nothing up.
  EXPECT_TRUE(r.moveNext());
  EXPECT_EQ(r.current().kind, Wait::Kind::SECONDS);
  EXPECT_EQ(r.current().seconds, 100);
  EXPECT_TRUE(r.moveNext());
  EXPECT_FALSE(r.moveNext());
  // Asking again after the end just returns false.
  EXPECT_FALSE(r.moveNext());
  EXPECT_THAT(j, ElementsAre("step0", "step1", "end"));

  Routine failing = throwsAfterOneStep(j);
  EXPECT_TRUE(failing.moveNext());
  // Stepped by hand, the exception reaches the caller instead of the log.
  EXPECT_THROW(failing.moveNext(), std::runtime_error);
}
