/*
 * Fixes the rules for when a component receives awake, onEnable, start, the update hooks,
 * onDisable, onDestroy and the quit notice. Most tests attach a Recorder, change the state of its
 * object or step the engine, then compare the journal. Activation hooks run inside the call that
 * causes them, while start and the updates need a frame and a plain destroy takes effect at the
 * end of one. Journal entries pile up until a test clears them, so where a clear stands decides
 * what the next expectation covers.
 */
#include <gmock/gmock.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using ::testing::ElementsAre;
// The j outlives the engine, which still calls hooks while it shuts down.
class LifecycleRules : public platform::testing::EngineTest {
 protected:
  std::vector<std::string> j;
};

TEST_F(LifecycleRules, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
  object().addComponent<Recorder>(j);
  EXPECT_THAT(j, ElementsAre("R:awake", "R:onEnable"));
}

TEST_F(LifecycleRules, AwakeWaitsUntilTheObjectIsFirstActivated) {
  SceneObject& o = object();
  o.setActive(false);
  o.addComponent<Recorder>(j);
  step(2);
  EXPECT_TRUE(j.empty());
  o.setActive(true);
  EXPECT_THAT(j, ElementsAre("R:awake", "R:onEnable"));
  // Switching off and on again repeats onDisable and onEnable, but not awake.
  o.setActive(false);
  o.setActive(true);
  EXPECT_THAT(j, ElementsAre("R:awake", "R:onEnable", "R:onDisable", "R:onEnable")) << "awake runs once";
}

TEST_F(LifecycleRules, AwakeWaitsForTheBuildToComplete) {
  {
    // The inner block ends the scope before the second expectation. Until then both components are
    // held back. Afterwards each gets awake and onEnable as a pair, A completely before B.
    Engine::BuildScope build(engine());
    SceneObject& o = object();
    o.addComponent<Recorder>(j, "A");
    o.addComponent<Recorder>(j, "B");
    EXPECT_TRUE(j.empty());
  }
  EXPECT_THAT(j, ElementsAre("A:awake", "A:onEnable", "B:awake", "B:onEnable"));
}

TEST_F(LifecycleRules, StartRunsOnceJustBeforeTheFirstUpdate) {
  object().addComponent<Recorder>(j);
  EXPECT_THAT(only(j, "start"), ElementsAre()) << "never inside addComponent";
  step(2);
  EXPECT_THAT(only(j, "start"), ElementsAre("R:start"));
  auto firstUpdate = std::find(j.begin(), j.end(), "R:update");
  auto startAt = std::find(j.begin(), j.end(), "R:start");
  EXPECT_LT(startAt, firstUpdate);
  EXPECT_THAT(only(j, "update"), ElementsAre("R:update", "R:update"));
}

TEST_F(LifecycleRules, ComponentAddedDuringUpdateStartsBeforeTheNextFramesUpdate) {
  auto& spawner = object("spawner").addComponent<Recorder>(j, "S");
  bool spawned = false;
  spawner.onUpdate = [&] {
    // onUpdate is called in each frame, so without the flag every frame would add another L.
    if (spawned) return;
    spawned = true;
    object("late").addComponent<Recorder>(j, "L");
  };
  step();
  EXPECT_THAT(only(j, "start"), ElementsAre("S:start"));
  EXPECT_THAT(only(j, "update"), ElementsAre("S:update")) << "L does not update in the frame it was added";
  j.clear();
  step();
  // A superset is enough here, because the frame writes other hooks too.
  EXPECT_THAT(j, ::testing::IsSupersetOf({"L:start", "L:update"}));
  // Pending starts run ahead of all updates of the frame, so L starts even before the older S
  // updates.
  EXPECT_LT(std::find(j.begin(), j.end(), "L:start"), std::find(j.begin(), j.end(), "S:update"));
}

TEST_F(LifecycleRules, DisabledComponentsGetNoStartOrUpdatesButStillAwake) {
  SceneObject& o = object();
  o.setActive(false);
  auto& r = o.addComponent<Recorder>(j);
  r.setEnabled(false);
  // Awake depends on the object being active and not on the component being enabled, so it runs
  // here without onEnable.
  o.setActive(true);
  step(3);
  EXPECT_THAT(j, ElementsAre("R:awake"));
  r.setEnabled(true);
  step();
  // The list is exact: in the frame after it is enabled the component gets start, update and
  // lateUpdate, but no fixedUpdate.
  EXPECT_THAT(j, ElementsAre("R:awake", "R:onEnable", "R:start", "R:update", "R:lateUpdate"));
}

TEST_F(LifecycleRules, DeactivatingAParentDisablesTheSubtreeButNotChildrenThatWereOff) {
  SceneObject& parent = object("P");
  SceneObject& on = object("on", &parent);
  SceneObject& off = object("off", &parent);
  on.addComponent<Recorder>(j, "on");
  // Switched off by its own flag before the component is added, so that component has not even
  // woken. Switching the parent off and on leaves this flag alone.
  off.setActive(false);
  off.addComponent<Recorder>(j, "off");
  j.clear();
  parent.setActive(false);
  EXPECT_THAT(j, ElementsAre("on:onDisable"));
  j.clear();
  parent.setActive(true);
  EXPECT_THAT(j, ElementsAre("on:onEnable"));
}

TEST_F(LifecycleRules, DestroyRunsDisableThenDestroyAtTheEndOfTheFrameForTheWholeSubtree) {
  SceneObject& parent = object("P");
  parent.addComponent<Recorder>(j, "P");
  object("C", &parent).addComponent<Recorder>(j, "C");
  step();
  j.clear();
  // Only marks the subtree: the journal stays empty until the next frame ends. Parent hooks then
  // come before child hooks.
  destroy(parent);
  EXPECT_TRUE(j.empty());
  step();
  EXPECT_THAT(only(j, "onDisable"), ElementsAre("P:onDisable", "C:onDisable"));
  EXPECT_THAT(only(j, "onDestroy"), ElementsAre("P:onDestroy", "C:onDestroy"));
  EXPECT_LT(std::find(j.begin(), j.end(), "P:lateUpdate"), std::find(j.begin(), j.end(), "P:onDisable"))
      << "a deferred destroy happens after the frame's updates";
}

TEST_F(LifecycleRules, DestroyWithDelayWaitsForScaledTime) {
  SceneObject& o = object();
  o.addComponent<Recorder>(j);
  destroy(&o, 0.5);
  // The delay is 0.5 s, so 0.4 s is too early and 0.6 s in total is enough.
  advance(0.4);
  EXPECT_THAT(only(j, "onDestroy"), ElementsAre());
  advance(0.2);
  EXPECT_THAT(only(j, "onDestroy"), ElementsAre("R:onDestroy"));
}

TEST_F(LifecycleRules, OnDestroyOnlyForComponentsThatWereAwake) {
  SceneObject& o = object();
  o.setActive(false);
  o.addComponent<Recorder>(j);
  // The object was inactive throughout, so awake did not run and neither onDisable nor onDestroy
  // is owed.
  destroyImmediate(&o);
  EXPECT_TRUE(j.empty());
}

TEST_F(LifecycleRules, QuitNoticeReachesEveryComponentAndTheEventOnce) {
  object().addComponent<Recorder>(j);
  int raised = 0;
  engine().quitting.subscribe([&] { ++raised; });
  // Asked for before run, so that run returns instead of looping on.
  engine().requestQuit();
  engine().run();
  // A second notice after the one given by run must add neither a hook call nor an event.
  engine().notifyQuit();
  EXPECT_THAT(only(j, "onApplicationQuit"), ElementsAre("R:onApplicationQuit"));
  EXPECT_EQ(raised, 1);
}

TEST_F(LifecycleRules, ReparentingUnderAnInactiveParentDisables) {
  SceneObject& inactive = object("inactive");
  inactive.setActive(false);
  SceneObject& o = object("o");
  o.addComponent<Recorder>(j);
  j.clear();
  // The object's own active flag is untouched. It goes inactive through its new parent, and
  // onDisable runs inside setParent.
  o.transform().setParent(&inactive.transform());
  EXPECT_THAT(j, ElementsAre("R:onDisable"));
  EXPECT_FALSE(o.activeInHierarchy());
}

namespace {
// Destroys its own object as soon as it wakes.
class SelfDestroyer : public Recorder {
 public:
  using Recorder::Recorder;
  // The destroy is deferred, so the object still exists when awake returns to the code that is
  // adding the component.
  void awake() override {
    Recorder::awake();
    destroy(sceneObject());
  }
};
// Hides its own object as soon as it wakes.
class Hider : public Recorder {
 public:
  using Recorder::Recorder;
  // Runs between awake and the point where onEnable would follow, so the engine has to check the
  // active state again after awake.
  void awake() override {
    Recorder::awake();
    sceneObject().setActive(false);
  }
};
}  // namespace

// A component that has not started yet gets no frame hooks once its destroy is due, although the
// object lives on until the frame ends. One that has already started still gets its updates in
// that last frame, as the subtree test above shows.
TEST_F(LifecycleRules, AComponentWhoseDestroyIsDueBeforeItsFirstFrameGetsNoStartAndNoFrameCalls) {
  SceneManager::registerScene("SelfDestroying", [this] { object("s").addComponent<SelfDestroyer>(j, "S"); });
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"object made and destroyed between frames",
       [&] { destroy(object().addComponent<Recorder>(j, "S").sceneObject()); }},
      {"component destroyed between frames", [&] { destroy(object().addComponent<Recorder>(j, "S")); }},
      {"ancestor destroyed between frames",
       [&] {
         // The component sits two levels below the destroyed root, so a check of its own object
         // alone would miss the pending destroy.
         SceneObject& root = object("root");
         object("child", &object("middle", &root)).addComponent<Recorder>(j, "S");
         destroy(root);
       }},
      {"destroys itself in awake, scene loaded at once", [&] { engine().scenes().loadScene("SelfDestroying"); }},
      {"destroys itself in awake, scene loaded in the background",
       [&] {
         auto op = engine().scenes().loadSceneAsync("SelfDestroying");
         while (!op->isDone()) step();
       }},
  };
  for (const auto& [name, setUp] : cases) {
    j.clear();
    setUp();
    step(3);
    EXPECT_THAT(only(j, "start"), ElementsAre()) << name;
    EXPECT_THAT(only(j, "update"), ElementsAre()) << name;
    EXPECT_THAT(only(j, "lateUpdate"), ElementsAre()) << name;
    EXPECT_THAT(only(j, "fixedUpdate"), ElementsAre()) << name;
    // Awake did run in each case, so exactly one onDestroy is owed.
    EXPECT_THAT(only(j, "onDestroy"), ElementsAre("S:onDestroy")) << name;
  }
}

TEST_F(LifecycleRules, AnAwakeThatHidesItsOwnObjectLeavesTheComponentQuietUntilTheObjectIsShown) {
  // The lambdas spell out their return type, since a deduced one would return a Hider by value
  // instead of a reference to the attached component.
  const std::vector<std::pair<std::string, std::function<Hider&()>>> cases = {
      {"added to an active object", [&]() -> Hider& { return object().addComponent<Hider>(j, "H"); }},
      {"activated later",
       [&]() -> Hider& {
         SceneObject& o = object();
         o.setActive(false);
         Hider& h = o.addComponent<Hider>(j, "H");
         o.setActive(true);
         return h;
       }},
      {"built in a scene",
       [&]() -> Hider& {
         // The scope closes as the lambda returns, so awake runs then. The reference stays good
         // because the object is hidden and not destroyed.
         Engine::BuildScope build(engine());
         return object().addComponent<Hider>(j, "H");
       }},
  };
  for (const auto& [name, make] : cases) {
    j.clear();
    Hider& h = make();
    step(2);
    // Neither onEnable nor onDisable may appear, since the component was not enabled at any time.
    EXPECT_THAT(j, ElementsAre("H:awake")) << name;
    EXPECT_FALSE(h.isActiveAndEnabled()) << name;
    // Awake is not repeated here. If it were, it would hide the object again and the next check
    // would fail.
    h.sceneObject().setActive(true);
    EXPECT_TRUE(h.isActiveAndEnabled()) << name;
    step();
    EXPECT_THAT(j, ::testing::IsSupersetOf({"H:onEnable", "H:start", "H:update"})) << name;
    // Removes this case's component, which writes into the same journal, before the next case
    // begins. The step carries out the deferred destroy.
    destroy(h.sceneObject());
    step();
  }
}
