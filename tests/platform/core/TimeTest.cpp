#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using Clock = platform::testing::EngineTest;

TEST_F(Clock, ScaledAndUnscaledTimeAdvanceByTheFrameStep) {
  step(3);
  EXPECT_EQ(Time::frameCount(), 3u);
  EXPECT_NEAR(Time::time(), 3 * FRAME_STEP, 1e-12);
  EXPECT_NEAR(Time::deltaTime(), FRAME_STEP, 1e-12);
  Time::setTimeScale(0.5);
  step();
  EXPECT_NEAR(Time::deltaTime(), FRAME_STEP / 2, 1e-12);
  EXPECT_NEAR(Time::unscaledDeltaTime(), FRAME_STEP, 1e-12);
  EXPECT_NEAR(Time::time(), 3.5 * FRAME_STEP, 1e-12);
  EXPECT_NEAR(Time::unscaledTime(), 4 * FRAME_STEP, 1e-12);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 4 * FRAME_STEP, 1e-12);
  EXPECT_THROW(Time::setTimeScale(-1), std::invalid_argument);
}

TEST_F(Clock, DeltaIsCappedAtAThirdOfASecondButRealTimeIsNot) {
  step();
  backend().advanceClock(5);
  step();
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-12);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 5 + 2 * FRAME_STEP, 1e-9);
}

TEST_F(Clock, InsideAFixedStepDeltaIsTheFixedDelta) {
  double seen = 0;
  engine().addFrameHook(FramePhase::FIXED_STEP, [&] { seen = Time::deltaTime(); });
  advance(0.1);
  EXPECT_DOUBLE_EQ(seen, 0.02);
  EXPECT_DOUBLE_EQ(Time::fixedDeltaTime(), 0.02);
}
