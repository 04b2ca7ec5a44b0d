/*
 * Checks the numeric helpers for smoothing, stepping towards a point and wrapping into a range.
 * Ordinary values are run beside the edges: zero or negative time, steps and lengths, and input
 * that is not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Math.h"

using namespace platform;

TEST(SmoothDampTest, ClosesOnTheTargetWithoutOvershootAndKeepsItsVelocity) {
  for (float target : {10.0f, -10.0f}) {
    SCOPED_TRACE(target);
    float x = 0, v = 0;
    float previousGap = std::fabs(target);
    bool sawSpeed = false;
    for (int i = 0; i < 600; ++i) {
      // v is passed by reference and updated, so the same variable has to go into each call of one
      // motion.
      x = mathf::smoothDamp(x, target, v, 0.8f, 1.0f / 60);
      float gap = std::fabs(target - x);
      ASSERT_LE(gap, previousGap) << "step " << i;
      // The product makes one check serve both signs. For target -10, x = -9 gives 90, within 100,
      // while x = -11 gives 110 and fails.
      ASSERT_LE(x * target, target * target) << "passed the target at step " << i;
      previousGap = gap;
      sawSpeed = sawSpeed || std::fabs(v) > 1;
    }
    EXPECT_TRUE(sawSpeed) << "the velocity carries over between calls";
    EXPECT_NEAR(x, target, 1e-3);
  }
}

TEST(SmoothDampTest, EdgesOfTimeAndSmoothing) {
  float v = 3;
  // With no time or negative time the value comes back as it was and the velocity stays at 3.
  EXPECT_EQ(mathf::smoothDamp(1, 5, v, 0.5f, 0), 1) << "no time passes";
  EXPECT_EQ(v, 3);
  EXPECT_EQ(mathf::smoothDamp(1, 5, v, 0.5f, -0.1f), 1) << "time running backwards";
  EXPECT_EQ(v, 3);

  v = 0;
  EXPECT_EQ(mathf::smoothDamp(2, 2, v, 0.5f, 0.02f), 2) << "already there";
  EXPECT_EQ(v, 0);

  for (float smoothing : {0.0f, -1.0f}) {
    v = 0;
    float x = mathf::smoothDamp(0, 4, v, smoothing, 0.02f);
    // Catches NaN or infinity in the velocity too, which would spoil every later call that reuses
    // it.
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(v)) << smoothing;
    EXPECT_NEAR(x, 4, 1e-3) << "a vanishing smoothing time arrives at once";
  }

  Vec3 velocity;
  Vec3 p = mathf::smoothDamp(Vec3{0, 0, 0}, Vec3{1, -1, 0}, velocity, 0.3f, 0.02f);
  EXPECT_GT(p.x, 0);
  EXPECT_LT(p.y, 0);
  EXPECT_EQ(p.z, 0);
  EXPECT_NEAR(p.x, -p.y, 1e-6) << "the axes move alike";
}

TEST(MoveTowardsTest, StepsAtMostTheDistanceAndNeverPast) {
  struct Case {
    const char* what;
    Vec3 from, to;
    float step;
    Vec3 expected;
  };
  // Steps are measured along the line between the points. From the origin to (3, 4, 0) is a
  // distance of 5, so a step of 1 covers a fifth and gives (0.6, 0.8, 0). With no gap there is no
  // direction, so even a negative step stays put.
  const Case cases[] = {
      {"a part of the way", {2, 0, 0}, {0, 0, 0}, 0.5f, {1.5f, 0, 0}},
      {"a step longer than the gap", {0.2f, 0, 0}, {0, 0, 0}, 0.5f, {0, 0, 0}},
      {"exactly the gap", {0, 3, 4}, {0, 0, 0}, 5, {0, 0, 0}},
      {"diagonally", {0, 0, 0}, {3, 4, 0}, 1, {0.6f, 0.8f, 0}},
      {"no step", {1, 1, 0}, {0, 0, 0}, 0, {1, 1, 0}},
      {"a negative step moves away", {1, 0, 0}, {0, 0, 0}, -1, {2, 0, 0}},
      {"already there", {1, 1, 1}, {1, 1, 1}, -1, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    Vec3 got = mathf::moveTowards(c.from, c.to, c.step);
    EXPECT_NEAR(got.x, c.expected.x, 1e-6) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 1e-6) << c.what;
    EXPECT_NEAR(got.z, c.expected.z, 1e-6) << c.what;
  }
}

TEST(RepeatTest, WrapsIntoTheLength) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float t, length, expected;
  };
  // Negative values wrap upwards: -1 in 5 gives 4, and so does -6. A length of zero or less gives
  // 0, as does a value or length that is not finite.
  const Case cases[] = {
      {2, 5, 2},       {6, 5, 1}, {5, 5, 0},  {0, 5, 0},   {-1, 5, 4},  {-5, 5, 0},  {-6, 5, 4},
      {7.5f, 2.5f, 0}, {3, 0, 0}, {3, -5, 0}, {inf, 5, 0}, {NAN, 5, 0}, {3, inf, 0},
  };
  for (const Case& c : cases) {
    float got = mathf::repeat(c.t, c.length);
    EXPECT_NEAR(got, c.expected, 1e-5) << c.t << " in " << c.length;
    // A range check makes sense only for a positive length.
    if (c.length > 0) {
      EXPECT_GE(got, 0);
      EXPECT_LE(got, c.length);
    }
  }
  // A value just below a multiple can round up to the length itself, which is still in range.
  float nearTop = mathf::repeat(-1e-9f, 5);
  // Floats near 5 lie about 5e-7 apart, so 5 - 1e-9 rounds to 5 itself. That is why the upper
  // bound is inclusive.
  EXPECT_GE(nearTop, 0);
  EXPECT_LE(nearTop, 5);
}
