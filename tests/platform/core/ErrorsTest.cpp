/*
 * Checks that exceptions thrown by user code are logged by the engine and do not stop the frame.
 * Thrower fails in one chosen hook, while a Recorder on another object shows that the other
 * components still get their updates. Further tests throw from frame hooks, scene events and
 * delayed calls, and look at the context of the logged entry.
 */
#include <gmock/gmock.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

class Errors : public platform::testing::EngineTest {
 protected:
  std::vector<std::string> j;
};

namespace {
class Thrower : public Component {
 public:
  // Empty until the caller sets it, which happens after addComponent() returns; a hook run inside
  // that call finds no match and does not throw.
  std::string where;
  void awake() override { fail("awake"); }
  void start() override { fail("start"); }
  void update() override { fail("update"); }
  void lateUpdate() override { fail("lateUpdate"); }
  void onDestroy() override { fail("onDestroy"); }

 private:
  void fail(const char* hook) {
    if (where == hook) throw std::logic_error(std::string("failed in ") + hook);
  }
};
}  // namespace

TEST_F(Errors, AnExceptionInOneCallbackIsReportedAndTheFrameGoesOn) {
  for (const char* hook : {"start", "update", "lateUpdate", "onDestroy"}) {
    clearConsole();
    j.clear();
    SceneObject& bad = object("bad");
    bad.addComponent<Thrower>().where = hook;
    SceneObject& good = object("good");
    good.addComponent<Recorder>(j);
    step(2);
    destroy(bad);
    step();
    destroy(good);
    step();
    EXPECT_TRUE(logged(LogType::EXCEPTION, std::string("logic_error: failed in ") + hook)) << hook;
    // Two frames, one after bad is destroyed and one after good is destroyed make four.
    // Destruction waits for the end of the frame, so good is still updated in its last one.
    EXPECT_EQ(only(j, "update").size(), 4u) << hook;
    EXPECT_EQ(only(j, "lateUpdate").size(), 4u) << hook;
  }
}

TEST_F(Errors, ExceptionsFromHooksDelayedCallsAndEventsRaisedByTheEngineAreCaught) {
  engine().addFrameHook(FramePhase::TWEENS, [] { throw std::runtime_error("in hook"); });
  SceneManager::registerScene("S", [] {});
  engine().scenes().sceneLoaded.subscribe([](const std::string&) { throw std::runtime_error("in notice"); });
  engine().scenes().loadScene("S");
  auto& c = object().addComponent<Recorder>(j);
  // A delay of zero still waits for the engine, so this call fails within the step below.
  c.invoke("x", 0, [] { throw std::runtime_error("in invoke"); });
  step();
  EXPECT_TRUE(logged(LogType::EXCEPTION, "in hook"));
  EXPECT_TRUE(logged(LogType::EXCEPTION, "in invoke"));
  EXPECT_TRUE(logged(LogType::EXCEPTION, "in notice"));
}

TEST_F(Errors, TheContextOfAReportedExceptionIsTheFailingComponent) {
  auto& t = object().addComponent<Thrower>();
  t.where = "update";
  step();
  // Stops the test here if nothing was logged, as back() on an empty list is undefined.
  ASSERT_FALSE(console().empty());
  EXPECT_EQ(console().back().context.get(), &t);
}
