/*
 * Follows scene loading and template instantiation through the order of what happens. Recorder
 * components, scene builders and the sceneLoaded handler all append strings to one journal, j, so
 * a single comparison states which callbacks ran and in what sequence. The Scenes fixture
 * registers two small scenes, while Templating registers one template and counts the runs of its
 * builder. Tests act through the scene manager or Templates, call step() where a frame has to
 * pass, and then compare the journal or look objects up by name.
 */
#include <gmock/gmock.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using ::testing::ElementsAre;

class Scenes : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because engine() is used further down.
    EngineTest::SetUp();
    SceneManager::registerScene("Old", [this] { object("old").addComponent<Recorder>(j, "old"); });
    SceneManager::registerScene("New", [this] {
      // These two entries bracket the object's creation. If an object woke while its builder was
      // still running, "new:awake" would land between them.
      j.push_back("build:New");
      object("new").addComponent<Recorder>(j, "new");
      j.push_back("built:New");
    });
    engine().scenes().sceneLoaded.subscribe([this](const std::string& s) { j.push_back("loaded:" + s); });
  }
  std::vector<std::string> j;
};

TEST_F(Scenes, LoadDestroysTheOldSceneBeforeBuildingTheNewOneThenWakesAndNotifies) {
  engine().scenes().loadScene("Old");
  // Loading Old has already written its own entries, so clearing leaves just what the switch to
  // New adds.
  j.clear();
  EXPECT_TRUE(engine().scenes().loadScene("New"));
  // No step() comes before this check: loadScene does the teardown, the build, the waking and the
  // notification before it returns.
  EXPECT_THAT(j, ElementsAre("old:onDisable", "old:onDestroy", "build:New", "built:New", "new:awake", "new:onEnable",
                             "loaded:New"));
  EXPECT_EQ(engine().scenes().activeSceneName(), "New");
}

TEST_F(Scenes, KeptObjectsSurviveLoads) {
  engine().scenes().loadScene("Old");
  SceneObject& kept = object("kept");
  // Only the root gets marked as kept. The child has to come along through its parent, which
  // childCount() confirms after the load.
  object("child", &kept);
  dontDestroyOnLoad(kept);
  Ref<SceneObject> keptRef(kept);
  engine().scenes().loadScene("New");
  step();
  // ASSERT rather than EXPECT, because the next line dereferences the reference.
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(keptRef->transform().childCount(), 1);
  EXPECT_EQ(SceneObject::find("old"), nullptr);
}

TEST_F(Scenes, DontDestroyOnLoadOfAChildWarnsAndDoesNothing) {
  SceneObject& parent = object("p");
  SceneObject& child = object("c", &parent);
  dontDestroyOnLoad(child);
  EXPECT_TRUE(logged(LogType::WARNING, "root"));
  Ref<SceneObject> ref(child);
  engine().scenes().loadScene("New");
  step();
  EXPECT_FALSE(ref);
}

TEST_F(Scenes, UnregisteredNamesAreErrorsThatNeverLeaveALoadPending) {
  EXPECT_FALSE(engine().scenes().loadScene("Nowhere"));
  // An unknown name still yields an operation, already done and marked failed, so a caller can
  // wait on it without a special case.
  auto op = engine().scenes().loadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_FALSE(engine().scenes().isLoading());
  // One error comes from the direct call and one from the async call.
  EXPECT_EQ(messages(LogType::ERROR).size(), 2u);
}

TEST_F(Scenes, BackgroundLoadsFinishInTheActivationPhaseWhenTheGateOpens) {
  bool open = false;
  // The gate reads open by reference, so the test can hold the load back for three frames and
  // release it later without installing another gate.
  engine().scenes().setBackgroundLoadGate([&](const std::string&) { return open; });
  auto op = engine().scenes().loadSceneAsync("New");
  step(3);
  EXPECT_FALSE(op->isDone());
  EXPECT_THAT(j, ElementsAre());
  open = true;
  // Set before the step, since otherwise that frame would complete the load. With the gate open
  // but activation withheld, progress rests at 0.9 and the operation is not done; allowing
  // activation lets the next step finish it at 1.0.
  op->allowSceneActivation = false;
  step();
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "New");
}

TEST_F(Scenes, ARoutineCanAwaitABackgroundLoad) {
  auto& host = object("host").addComponent<Component>();
  // The load clears away objects that are not kept. The host must outlast it, because its
  // component runs the waiting routine.
  dontDestroyOnLoad(host.sceneObject());
  // The journal is a parameter and not a capture: a coroutine frame holds its parameters, while
  // captures stay in the lambda object, which would then have to outlive the routine.
  auto waiter = [](std::vector<std::string>& j) -> Routine {
    co_yield SceneManager::get().loadSceneAsync("New");
    j.push_back("awaited");
  };
  host.startRoutine(waiter(j));
  step(3);
  // Only presence is checked here; the matcher ignores order and any further entries.
  EXPECT_THAT(j, ::testing::IsSupersetOf({"loaded:New", "awaited"}));
}

class Templating : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Templates::registerTemplate("Star", [this](SceneObject& root) {
      // Counts builder runs, which lets the tests tell a new build from the reuse of an existing
      // prototype.
      ++builds;
      root.addComponent<Recorder>(j, "root");
      SceneObject& glow = SceneObject::create("glow", &root);
      glow.transform().setLocalPosition({0, 1, 0});
      glow.addComponent<Recorder>(j, "glow");
    });
  }
  std::vector<std::string> j;
  int builds = 0;
};

TEST_F(Templating, InstantiateBuildsAFreshCopyAndWakesItAfterTheBuild) {
  SceneObject& parent = object("parent");
  SceneObject& copy = Templates::get().instantiate("Star", {3, 0, 0}, Quat::identity(), &parent);
  EXPECT_EQ(copy.name(), "Star(Clone)");
  EXPECT_EQ(copy.transform().parent(), &parent.transform());
  // The glow sits at (0,1,0) under a root placed at (3,0,0), and the parent has not been moved, so
  // its world y is 1.
  EXPECT_NEAR(copy.transform().find("glow")->position().y, 1, 1e-6);
  EXPECT_NEAR(copy.transform().position().x, 3, 1e-6);
  // The root comes before its child, and each gets awake and onEnable together before the next one
  // starts.
  EXPECT_THAT(j, ElementsAre("root:awake", "root:onEnable", "glow:awake", "glow:onEnable"));
  SceneObject& second = instantiate(Template{"Star"});
  EXPECT_NE(&second, &copy);
  // One builder run for each of the two copies.
  EXPECT_EQ(builds, 2);
}

TEST_F(Templating, ThePrototypeIsReadableWithoutInstantiatingAndNeverWakes) {
  auto* proto = Templates::get().prototypeComponent<Recorder>("Star");
  ASSERT_NE(proto, nullptr);
  // The prototype is a real object with real components, but it is inactive, so a step passes
  // without any callback and type searches leave it out.
  EXPECT_FALSE(proto->sceneObject().activeInHierarchy());
  step();
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(findObjectsOfType<Recorder>().empty());
  EXPECT_EQ(&Templates::get().prototype("Star"), &proto->sceneObject());
  // Both lookups returned the same prototype, so the builder ran once.
  EXPECT_EQ(builds, 1);
}

TEST_F(Templating, InstantiatingAComponentOfATemplateGivesTheSameComponentOfTheCopy) {
  SceneObject& proto = Templates::get().prototype("Star");
  auto* glowProto = proto.transform().find("glow")->sceneObject().getComponent<Recorder>();
  Recorder& glowCopy = instantiate(*glowProto, Vec3{5, 0, 0}, Quat::identity());
  EXPECT_NE(&glowCopy, glowProto);
  EXPECT_EQ(glowCopy.sceneObject().name(), "glow");
  EXPECT_TRUE(glowCopy.sceneObject().activeInHierarchy());
  // The template offsets the glow along y alone, so the x that was passed in arrives unchanged as
  // 5.
  EXPECT_NEAR(glowCopy.transform().position().x, 5, 1e-6);
  auto& live = object("live").addComponent<Recorder>(j);
  // This component belongs to an ordinary object and not to a template prototype, so there is
  // nothing to build a copy from.
  EXPECT_THROW(instantiate(live), std::invalid_argument);
  EXPECT_THROW(Templates::get().instantiate("Missing"), std::invalid_argument);
}

namespace {
// Makes an object while its own scene is torn down, as a singleton's instance getter would.
class Resurrector : public Component {
 public:
  void onDestroy() override { SceneObject::create("madeInOnDestroy"); }
};
}  // namespace

TEST_F(Scenes, AnObjectMadeDuringTheTeardownBelongsToTheIncomingSceneAndGoesWithIt) {
  SceneManager::registerScene("Doomed", [] { SceneObject::create("doomed").addComponent<Resurrector>(); });
  engine().scenes().sceneUnloaded.subscribe([](const std::string& s) {
    // The handler stays subscribed for the later loads too, so the name check limits it to one
    // object.
    if (s == "Doomed") SceneObject::create("madeWhenUnloaded");
  });
  engine().scenes().loadScene("Doomed");
  step();
  engine().scenes().loadScene("New");
  step();
  for (const char* name : {"madeInOnDestroy", "madeWhenUnloaded"}) {
    SceneObject* o = SceneObject::find(name);
    ASSERT_NE(o, nullptr) << name;
    // Both objects were made after the old scene began to go, one during destruction and one in
    // the unload event, yet they carry the id of the scene that came next.
    EXPECT_EQ(o->sceneId(), engine().scenes().activeSceneId()) << name;
  }
  // Taken while the object still exists, so that the next load can be seen to end this very object
  // and not just its name.
  Ref<SceneObject> made(SceneObject::find("madeInOnDestroy"));
  engine().scenes().loadScene("Old");
  step();
  EXPECT_FALSE(made);
  EXPECT_EQ(SceneObject::find("madeInOnDestroy"), nullptr);
  EXPECT_EQ(SceneObject::find("madeWhenUnloaded"), nullptr);
}
