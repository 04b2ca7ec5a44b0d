/*
 * Pins down the order in which one engine frame runs its phases, hooks and component callbacks.
 * Hooks, a Recorder component and routines write into one shared journal while the tests step the
 * engine and compare the result. The comparison is exact, so entries made during set-up have to be
 * cleared first.
 */
#include <gmock/gmock.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

class FrameOrder : public platform::testing::EngineTest {
 protected:
  std::vector<std::string> j;
};

namespace {
// Yields before its first write, so starting it adds nothing to j. The wait is made anew on each
// pass.
Routine noteEachFrame(std::vector<std::string>& j, Wait (*wait)(), std::string label) {
  for (;;) {
    co_yield wait();
    j.push_back(label);
  }
}
}  // namespace

TEST_F(FrameOrder, PhasesRunInTheEngineOrder) {
  backend().setFrameStep(0.02);  // exactly one fixed step a frame
  SceneManager::registerScene("Next", [] {});
  engine().addFrameHook(FramePhase::INPUT, [&] { j.push_back("input"); });
  engine().addFrameHook(FramePhase::FIXED_STEP, [&] { j.push_back("physics"); });
  engine().addFrameHook(FramePhase::TWEENS, [&] { j.push_back("tweens"); });
  engine().addFrameHook(FramePhase::RENDER, [&] { j.push_back("render"); });
  engine().scenes().sceneLoaded.subscribe([&](const std::string& s) { j.push_back("loaded:" + s); });

  SceneObject& kept = object("kept");
  dontDestroyOnLoad(kept);
  auto& r = kept.addComponent<Recorder>(j);
  // Gets R:start out of the way before the frame under test.
  step();
  SceneObject& doomed = object("doomed");
  doomed.addComponent<Recorder>(j, "D").setEnabled(false);
  r.startRoutine(noteEachFrame(j, nextFrame, "routine"));
  r.startRoutine(noteEachFrame(j, waitForEndOfFrame, "endOfFrame"));
  r.invoke("call", 0, [&] { j.push_back("invoke"); });
  // D was disabled before this, so its end shows as D:onDestroy alone, without D:onDisable.
  destroy(doomed);
  engine().scenes().loadSceneAsync("Next");
  j.clear();
  step();
  EXPECT_THAT(j, ::testing::ElementsAre("input", "R:fixedUpdate", "physics", "R:update", "tweens", "routine", "invoke",
                                        "R:lateUpdate", "render", "endOfFrame", "D:onDestroy", "loaded:Next"));
}

TEST_F(FrameOrder, HooksOfOnePhaseRunByOrder) {
  // Added first but run second: order 10 comes after order -10.
  engine().addFrameHook(
      FramePhase::TWEENS, [&] { j.push_back("late"); }, 10);
  auto id = engine().addFrameHook(
      FramePhase::TWEENS, [&] { j.push_back("early"); }, -10);
  step();
  engine().removeFrameHook(id);
  step();
  EXPECT_THAT(j, ::testing::ElementsAre("early", "late", "late"));
}

TEST_F(FrameOrder, FixedStepsFollowScaledTime) {
  // A frame covers 2.5 steps of 0.02 s, so the half step left over must carry into the next frame:
  // 4 frames give 10 steps, not 8.
  backend().setFrameStep(0.05);
  int fixed = 0;
  engine().addFrameHook(FramePhase::FIXED_STEP, [&] { ++fixed; });
  step(4);  // 0.2 s
  EXPECT_EQ(fixed, 10);
  Time::setTimeScale(0);
  step(4);
  EXPECT_EQ(fixed, 10);
}
