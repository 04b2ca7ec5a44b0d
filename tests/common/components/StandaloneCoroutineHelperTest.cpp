/*
 * Runs coroutines through StandaloneCoroutineHelper one engine frame at a time and checks when
 * their steps run, when the host object disappears and what reaches the console. The routines
 * append the current frame number to a shared vector, so a test can follow progress without
 * touching the routine itself. HostWatch gives the second view, whether the host still exists
 * during late update. The first step runs inside StartCoroutine, before a frame is stepped, so an
 * unfinished routine has one record more than the frames stepped since its start.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineTest.h"
#include "src/common/components/StandaloneCoroutineHelper.h"

namespace {

using common::StandaloneCoroutineHelper;
using DestroyMode = StandaloneCoroutineHelper::DestroyMode;
using platform::LogType;
using platform::Ref;
using platform::Routine;
using platform::SceneObject;

// The frames on which each step ran, as seen from outside the routine.
using Steps = std::shared_ptr<std::vector<uint64_t>>;

// The flag turns true if the helper runs a yielded routine; the first test expects it to stay
// false.
Routine nested(bool* ran) {
  *ran = true;
  co_return;
}

// Three waits of different kinds, none of which the host honours.
Routine waitsThreeTimes(Steps steps, bool* nestedRan) {
  steps->push_back(platform::Time::frameCount());
  // With the routine started on frame f, the four records are f, f+1, f+2 and f+3: five seconds, a
  // predicate that never holds and a nested routine each cost one frame.
  co_yield platform::waitForSeconds(5);
  steps->push_back(platform::Time::frameCount());
  co_yield platform::waitUntil([] { return false; });
  steps->push_back(platform::Time::frameCount());
  co_yield nested(nestedRan);
  steps->push_back(platform::Time::frameCount());
}

Routine endsAtOnce() { co_return; }

// Counts steps by the length of the shared vector, so the vector must be empty at the start. The
// record comes before the throw: with failing = 2 it ends with two records.
Routine failsOnStep(Steps steps, size_t failing) {
  while (true) {
    steps->push_back(platform::Time::frameCount());
    if (steps->size() == failing) throw std::runtime_error("step failed");
    co_yield nullptr;
  }
}

// Taken by value, the shared pointer is held in the coroutine's frame, so the vector outlives
// whichever of test and routine ends first.
Routine endless(Steps steps) {
  while (true) {
    steps->push_back(platform::Time::frameCount());
    co_yield platform::waitForSeconds(5);
  }
}

// Records, in late update, whether the host is still there.
class HostWatch : public platform::Component {
 public:
  Ref<SceneObject> host;
  std::vector<bool> aliveInLateUpdate;
  // One entry per late update, so the length also tells how many frames this component has seen.
  void lateUpdate() override { aliveInLateUpdate.push_back(!host.isNone()); }
};

class StandaloneCoroutineHelperTest : public platform::testing::EngineTest {
 protected:
  Steps steps = std::make_shared<std::vector<uint64_t>>();

  std::vector<uint64_t> consecutiveFrom(uint64_t first, size_t n) {
    std::vector<uint64_t> out;
    for (size_t i = 0; i < n; ++i) out.push_back(first + i);
    return out;
  }
};

TEST_F(StandaloneCoroutineHelperTest, StepsOncePerFrameAndDestroysTheHostTheFrameAfter) {
  bool nestedRan = false;
  auto handle = StandaloneCoroutineHelper::StartCoroutine(waitsThreeTimes(steps, &nestedRan), "API_VERSION_CHECK",
                                                          DestroyMode::DELAYED, false);
  Ref<SceneObject> host = SceneObject::find("API_VERSION_CHECK");
  ASSERT_FALSE(host.isNone());
  EXPECT_NE(host->getComponent<StandaloneCoroutineHelper>(), nullptr);
  EXPECT_TRUE(handle.isRunning());
  // Read before a frame is stepped, so it equals the frame of the record made inside
  // StartCoroutine.
  const uint64_t first = platform::Time::frameCount();

  step(3);
  // One record from the start and three from the frames. The routine has ended by now, yet the
  // host stays for one more frame.
  EXPECT_EQ(*steps, consecutiveFrom(first, 4));
  EXPECT_FALSE(nestedRan);
  EXPECT_FALSE(host.isNone());

  step();
  EXPECT_TRUE(host.isNone());
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(steps->size(), 4u);
  EXPECT_TRUE(console().empty());
}

TEST_F(StandaloneCoroutineHelperTest, DestroyModeDecidesWhenTheHostGoes) {
  struct Case {
    DestroyMode mode;
    bool aliveInLastLateUpdate;
    bool aliveAfterwards;
  };
  for (Case c : {Case{DestroyMode::NONE, true, true}, Case{DestroyMode::DELAYED, true, false},
                 Case{DestroyMode::IMMIDIATE, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto& watch = object("Watch").addComponent<HostWatch>();
    auto& target = object("Host");
    // A second component on the target shows that the whole object goes, not just the helper. Its
    // own host reference stays unset.
    platform::Ref<platform::Component> other = &target.addComponent<HostWatch>();
    watch.host = &target;

    // Ends on its first step; the host's verdict falls one frame later.
    StandaloneCoroutineHelper::StartCoroutine(endsAtOnce(), target, c.mode, false);
    // DELAYED and IMMIDIATE differ within this frame alone: late update still finds the host with
    // the first and no longer with the second.
    step();
    ASSERT_EQ(watch.aliveInLateUpdate.size(), 1u);
    EXPECT_EQ(watch.aliveInLateUpdate[0], c.aliveInLastLateUpdate);
    step(2);
    EXPECT_EQ(!watch.host.isNone(), c.aliveAfterwards);
    EXPECT_EQ(!other.isNone(), c.aliveAfterwards);
    platform::destroyImmediate(&watch.sceneObject());
    // Only the NONE case still has a host here; removing it keeps the next round from starting
    // beside an old "Host".
    if (platform::Object* h = watch.host.get()) platform::destroyImmediate(h);
  }
}

TEST_F(StandaloneCoroutineHelperTest, AFailingStepDestroysTheHostAndIsReported) {
  struct Case {
    DestroyMode mode;
    size_t failingStep;
    bool goneAtOnce;
  };
  for (Case c : {Case{DestroyMode::DELAYED, 2, false}, Case{DestroyMode::IMMIDIATE, 2, true},
                 Case{DestroyMode::IMMIDIATE, 1, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.failingStep));
    steps->clear();
    clearConsole();
    auto& watch = object("Watch").addComponent<HostWatch>();
    StandaloneCoroutineHelper::StartCoroutine(failsOnStep(steps, c.failingStep), "CURL_MONITOR", c.mode, false);
    watch.host = SceneObject::find("CURL_MONITOR");
    // A throw on the first step happens inside StartCoroutine, so the host is gone before find can
    // return it and there is no late update to look at.
    if (c.failingStep == 1) {
      EXPECT_TRUE(watch.host.isNone());
    } else {
      ASSERT_FALSE(watch.host.isNone());
      step();
      EXPECT_EQ(watch.aliveInLateUpdate, std::vector<bool>{!c.goneAtOnce});
    }
    step(3);
    EXPECT_TRUE(watch.host.isNone());
    EXPECT_EQ(steps->size(), c.failingStep);
    // Still a single report after three more frames, so the failed routine is not resumed.
    EXPECT_EQ(messages(LogType::EXCEPTION), std::vector<std::string>{"runtime_error: step failed"});
    platform::destroyImmediate(&watch.sceneObject());
  }
}

TEST_F(StandaloneCoroutineHelperTest, DestroyingTheHostEarlyStopsTheRoutine) {
  auto handle = StandaloneCoroutineHelper::StartCoroutine(endless(steps), "Early", DestroyMode::DELAYED, false);
  step(2);
  EXPECT_EQ(steps->size(), 3u);
  platform::destroyImmediate(SceneObject::find("Early"));
  step(5);
  EXPECT_EQ(steps->size(), 3u);
  EXPECT_FALSE(handle.isRunning());
  EXPECT_TRUE(console().empty());
}

TEST_F(StandaloneCoroutineHelperTest, PersistenceDecidesWhetherASceneLoadEndsTheHost) {
  platform::SceneManager::registerScene("HelperNextScene", [] {});
  for (bool persist : {false, true}) {
    SCOPED_TRACE(persist);
    steps->clear();
    // The routine never ends and the mode is NONE, which leaves the scene load as the one thing
    // that can remove the host.
    StandaloneCoroutineHelper::StartCoroutine(endless(steps), "Kept", DestroyMode::NONE, persist);
    Ref<SceneObject> host = SceneObject::find("Kept");
    ASSERT_TRUE(engine().scenes().loadScene("HelperNextScene"));
    step(2);
    EXPECT_EQ(!host.isNone(), persist);
    // The start gives one record; a host that survives the load adds two from the stepped frames,
    // making three.
    EXPECT_EQ(steps->size(), persist ? 3u : 1u);
    if (SceneObject* h = host.get()) platform::destroyImmediate(h);
  }
}

}  // namespace
