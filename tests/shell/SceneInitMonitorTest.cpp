/*
 * Runs a scene-readiness monitor through simulated time and checks when it reports ready, when a
 * wait on it ends and which monitor is the current instance. Tests build monitors with the
 * fixture's helper, start WaitForInitDone as a routine where needed, then advance the clock.
 * Results are read from IsInitDone, the routine's running state, the TimedOut event and the
 * console. The current instance is static state shared by the monitors, so the order in which they
 * wake and are destroyed matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineTest.h"
#include "src/shell/SceneInitMonitor.h"

namespace shell {
namespace {

using platform::LogType;

class SceneInitMonitorTest : public platform::testing::EngineTest {
 protected:
  // Fields set before the monitor wakes, as the editor would.
  SceneInitMonitor& monitor(float fixedDelay, float timeout, const std::string& name = "Monitor") {
    // The object is inactive while the component is added; otherwise the monitor would wake with
    // its default durations, before the two assignments.
    auto& o = object(name);
    o.setActive(false);
    auto& m = o.addComponent<SceneInitMonitor>();
    m.FixedDelay = fixedDelay;
    m.Timeout = timeout;
    o.setActive(true);
    return m;
  }
  // Matches a fragment anywhere in a logged exception, so text around the message does not matter.
  bool exceptionLogged(const std::string& text) const {
    for (const auto& m : messages(LogType::EXCEPTION))
      if (m.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SceneInitMonitorTest, AFixedDelayMakesTheSceneReadyAfterThatMuchGameTime) {
  platform::Time::setTimeScale(0.5);
  auto& m = monitor(2, 0);
  EXPECT_EQ(SceneInitMonitor::Instance(), &m);
  // At half speed 3.9 s of running gives 1.95 s of game time; the next 0.2 s brings it to 2.05 s,
  // past the delay of 2.
  advance(3.9);
  EXPECT_FALSE(m.IsInitDone()) << "1.95 s of game time";
  advance(0.2);
  EXPECT_TRUE(m.IsInitDone());
}

TEST_F(SceneInitMonitorTest, MisconfiguredMonitorsRaiseWhenCreated) {
  struct Case {
    float fixedDelay, timeout;
    std::string error;
    bool becomesInstance;
  };
  // A negative value raises and leaves the instance unset, while setting both durations raises but
  // still makes the monitor the instance.
  const Case cases[] = {
      {2, 5, "FixedDelay and Timeout are mutually exclusive.", true},
      {-1, 0, "Timeout must be positive! (Parameter 'Timeout')", false},
      {0, -1, "Timeout must be positive! (Parameter 'Timeout')", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // The last two cases expect the same text, so without a cleared console the third could pass
    // on the second's message.
    SceneInitMonitor::Instance(nullptr);
    clearConsole();
    auto& m = monitor(c.fixedDelay, c.timeout);
    EXPECT_TRUE(exceptionLogged(c.error));
    EXPECT_EQ(SceneInitMonitor::Instance() == &m, c.becomesInstance);
    // Three seconds is longer than the first case's delay of 2, so a rejected monitor does not
    // become ready by its delay either.
    advance(3);
    EXPECT_FALSE(m.IsInitDone());
  }
}

TEST_F(SceneInitMonitorTest, AWaitGivesUpAfterTheTimeOutOfUnscaledTime) {
  // Game time stands still here, so only unscaled time can end the wait.
  platform::Time::setTimeScale(0);
  auto& m = monitor(0, 10);
  int timedOut = 0;
  m.TimedOut.subscribe([&] { ++timedOut; });
  // An argument of 0 leaves the monitor's own time-out of 10 in force: running at 9.9 s, over at
  // 10.1 s.
  auto wait = m.startRoutine(m.WaitForInitDone(0));
  EXPECT_TRUE(logged(LogType::LOG, "Waiting for scene to initialize (Monitor)"));
  advance(9.9);
  EXPECT_TRUE(wait.isRunning());
  EXPECT_EQ(timedOut, 0);
  advance(0.2);
  EXPECT_FALSE(wait.isRunning());
  EXPECT_EQ(timedOut, 1);
  EXPECT_TRUE(logged(LogType::ERROR, "SceneInit timed out!"));
  // The event must stay at one call after the wait has ended.
  advance(5);
  EXPECT_EQ(timedOut, 1);
}

TEST_F(SceneInitMonitorTest, AReadySceneEndsTheWaitOneFrameLater) {
  auto& m = monitor(0, 0);
  auto wait = m.startRoutine(m.WaitForInitDone(0));
  advance(30);
  EXPECT_TRUE(wait.isRunning()) << "no time-out waits without limit";
  m.InitDone();
  step();
  EXPECT_TRUE(wait.isRunning()) << "seen ready this frame";
  step();
  EXPECT_FALSE(wait.isRunning());
}

TEST_F(SceneInitMonitorTest, TheArgumentTimeOutOverridesTheMonitorsOwn) {
  auto& m = monitor(0, 10);
  auto wait = m.startRoutine(m.WaitForInitDone(3));
  EXPECT_TRUE(logged(LogType::LOG, "Arg timeout 3 overrides pre filled Timeout 10"));
  // 3.1 s is past the argument's 3 but far short of the monitor's 10, so the argument decided.
  advance(3.1);
  EXPECT_FALSE(wait.isRunning());

  clearConsole();
  m.startRoutine(m.WaitForInitDone(10));
  EXPECT_TRUE(messages(LogType::LOG).size() == 1u) << "the same value is no override";
}

TEST_F(SceneInitMonitorTest, NegativeTimeOutsAreRefused) {
  auto& m = monitor(0, 0);
  // The setter throws straight to its caller, while a bad argument to the routine ends up as a
  // logged exception.
  EXPECT_THROW(m.SetTimeout(-1), std::invalid_argument);
  m.SetTimeout(4);
  EXPECT_EQ(m.Timeout, 4);

  clearConsole();
  m.startRoutine(m.WaitForInitDone(-1));
  EXPECT_TRUE(exceptionLogged("timeout must be positive! (Parameter 'timeout')"));
}

TEST_F(SceneInitMonitorTest, OnlyTheCurrentMonitorClearsTheInstanceWhenDestroyed) {
  auto& first = monitor(0, 0, "First");
  auto& second = monitor(0, 0, "Second");
  EXPECT_TRUE(logged(LogType::ERROR, "Multiple SceneInitMonitor instances detected! Overriding old instance!"));
  EXPECT_EQ(SceneInitMonitor::Instance(), &second);
  // The first monitor has already been replaced, so its destruction must not clear an instance
  // that now belongs to the second.
  platform::destroy(first.sceneObject());
  step();
  EXPECT_EQ(SceneInitMonitor::Instance(), &second);
  platform::destroy(second.sceneObject());
  step();
  EXPECT_EQ(SceneInitMonitor::Instance(), nullptr);
}

}  // namespace
}  // namespace shell
