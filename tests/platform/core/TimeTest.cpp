/*
 * Checks the time values seen by frames and fixed steps on the fixture's clock, which the tests
 * move by stepping or advancing it, and then the formatting and faking of local wall-clock time.
 */
#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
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
  // Three frames at full scale and one at half scale make 3.5 steps, while the unscaled clocks
  // count all 4.
  EXPECT_NEAR(Time::time(), 3.5 * FRAME_STEP, 1e-12);
  EXPECT_NEAR(Time::unscaledTime(), 4 * FRAME_STEP, 1e-12);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 4 * FRAME_STEP, 1e-12);
  EXPECT_THROW(Time::setTimeScale(-1), std::invalid_argument);
}

TEST_F(Clock, DeltaIsCappedAtAThirdOfASecondButRealTimeIsNot) {
  step();
  // A five-second stall between frames. The delta is cut to a third of a second, but the real time
  // keeps the full 5 plus the two steps.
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

TEST_F(Clock, LocalTimeFormatsWithDayMonthYearTokens) {
  // Fields run from year down to milliseconds, so this is 5 December and prints as "05-12", with
  // 42 ms padded to "042".
  LocalTime t{2026, 12, 5, 7, 4, 9, 42};
  EXPECT_EQ(formatLocalTime(t, "dd-MM-yyyy-HH-mm-ss"), "05-12-2026-07-04-09");
  EXPECT_EQ(formatLocalTime(t, "HH-mm-ss.fff"), "07-04-09.042");
  WallClock::setFake([] { return std::chrono::system_clock::time_point{}; }, [t] { return t; });
  EXPECT_EQ(WallClock::localNow(), t);
  // Brings the real clock back, which the check on the year then sees.
  WallClock::reset();
  EXPECT_GT(WallClock::localNow().year, 2000);
}
