/*
 * Lets effects run out and checks when their scene objects disappear. The cleaner announces the
 * end through ParticleSystemDone, and the object is destroyed only when that frame is over, so
 * handlers and late updates still find it alive. Object lifetime is watched through a Ref, which
 * turns false after destruction. The tween cleaner follows the same timing once its event is
 * dispatched.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/ParticleSystemCleaner.h"
#include "src/visual/TweenCleaner.h"

using platform::Ref;
using platform::SceneObject;
using VyrUtils::Visual::ParticleSystemCleaner;
using VyrUtils::Visual::TweenCleaner;

namespace {
// Reads the world in the late-update phase, after every handler and before the end of the frame.
struct LateProbe : platform::Component {
  std::function<void()> probe;
  void lateUpdate() override { probe(); }
};

class CleanerTest : public platform::testing::EngineTest {
 protected:
  ParticleSystemCleaner& stars() {
    platform::Engine::BuildScope build(engine());
    auto& o = object("Stars");
    auto& ps = o.addComponent<platform::ParticleSystem>();
    // Emission of 0.2 s plus a lifetime of 0.3 s, without looping, ends after about half a second,
    // well within the frame limit of stepUntil.
    ps.duration = 0.2f;
    ps.startLifetime = 0.3f;
    ps.loop = false;
    return o.addComponent<ParticleSystemCleaner>();
  }
  // Steps until `done` holds, at most `frames` frames; the frame count at that moment.
  uint64_t stepUntil(const std::function<bool()>& done, int frames = 300) {
    // The condition is checked before each step, so no frame passes if it already holds. Running
    // into the limit is not reported here; callers have to check the result themselves.
    for (int i = 0; i < frames && !done(); ++i) step();
    return platform::Time::frameCount();
  }
};
}  // namespace

TEST_F(CleanerTest, TheGamesHandlerRunsAndTheEffectGoesAtTheEndOfThatFrame) {
  ParticleSystemCleaner& fx = stars();
  Ref<SceneObject> host = fx.sceneObject();
  std::vector<uint64_t> handled;
  bool aliveInHandler = false;
  fx.ParticleSystemDone.subscribe([&](events::ParticleSystemEvent&) {
    handled.push_back(platform::Time::frameCount());
    aliveInHandler = static_cast<bool>(host);
  });
  bool aliveInLateUpdate = false;
  // The flag is written only after the handler has run, so it holds the state from the late update
  // of that same frame.
  object("Probe").addComponent<LateProbe>().probe = [&] {
    if (!handled.empty()) aliveInLateUpdate = static_cast<bool>(host);
  };

  uint64_t frame = stepUntil([&] { return !handled.empty(); });
  ASSERT_EQ(handled, std::vector<uint64_t>{frame});
  EXPECT_TRUE(aliveInHandler);
  EXPECT_TRUE(aliveInLateUpdate) << "still there until the end of the frame";
  EXPECT_FALSE(host) << "gone once the frame is over";
  // Further frames overwrite the late-update flag, so this comes after it was checked; the event
  // must not be raised again.
  step(10);
  EXPECT_EQ(handled.size(), 1u);
}

TEST_F(CleanerTest, AResetDropsOtherListenersButKeepsTheCleaning) {
  ParticleSystemCleaner& fx = stars();
  Ref<SceneObject> host = fx.sceneObject();
  int calls = 0;
  fx.ParticleSystemDone.subscribe([&](events::ParticleSystemEvent&) { ++calls; });
  fx.ResetEvent();
  // The one remaining subscriber is the cleaning itself, as the object still disappears below.
  EXPECT_EQ(fx.ParticleSystemDone.subscriberCount(), 1u);
  stepUntil([&] { return !host; });
  EXPECT_FALSE(host);
  EXPECT_EQ(calls, 0);
}

TEST_F(CleanerTest, ATweenCleanerGoesAtTheEndOfTheFrameInWhichItIsDone) {
  auto& o = object("Puff");
  TweenCleaner& cleaner = o.addComponent<TweenCleaner>();
  Ref<SceneObject> host = o;
  step(2);
  EXPECT_TRUE(host) << "nothing happens before Done";
  // Dispatched between frames, so the object survives the call and goes at the end of the next
  // step.
  cleaner.dispatchEvent();
  EXPECT_TRUE(host);
  step();
  EXPECT_FALSE(host);
}
