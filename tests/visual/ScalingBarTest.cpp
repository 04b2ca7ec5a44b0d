/*
 * Feeds percentages to a bar and checks the local scale it produces on one axis. The stored
 * percentage is limited to 0 to 100 when written, and the scale follows on the next frame,
 * computed from the scale the bar had when it was created. The static calculation turns a current
 * value and a total into such a percentage, for integers and floats alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/testing/EngineTest.h"
#include "src/visual/ScalingBar.h"

using VyrUtils::Visual::ScalingBar;

namespace {
class ScalingBarTest : public platform::testing::EngineTest {
 protected:
  ScalingBar& bar(platform::Vec3 scale) {
    auto& o = object("Bar");
    // The scale must be set before the bar is added, since the bar records it on creation as its
    // full size.
    o.transform().setLocalScale(scale);
    return o.addComponent<ScalingBar>();
  }
};
}  // namespace

TEST_F(ScalingBarTest, ThePercentageIsKeptWithinZeroAndAHundred) {
  const float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float written, stored;
  };
  // NaN needs its own case because it compares false with both limits and would slip through a
  // plain range check; it is stored as 0.
  const Case cases[] = {{150, 100}, {-3, 0}, {42.5f, 42.5f}, {0, 0}, {100, 100}, {NAN_VALUE, 0}};
  ScalingBar& b = bar({1, 1, 1});
  for (const Case& c : cases) {
    b.precentage(c.written);
    EXPECT_EQ(b.precentage(), c.stored) << "written " << c.written;
  }
}

TEST_F(ScalingBarTest, PercentagesOfATotalOfZeroOrLessAreZeroOrComplete) {
  struct Case {
    int64_t current, total;
    float expected;
  };
  // When the total is zero or less there is nothing to divide by: a current value of zero or more
  // counts as complete, a negative one as 0.
  const Case cases[] = {
      {50, 200, 25},
      {1, 3, 100.0f / 3},
      {0, 0, 100},
      {7, 0, 100},
      {-1, 0, 0},
      {-5, -2, 0},
      {4'000'000'000'000'000'000, 8'000'000'000'000'000'000, 50},  // current x 100 does not overflow
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(c.current, c.total), c.expected) << c.current << "/" << c.total;
    EXPECT_FLOAT_EQ(ScalingBar::calculatePrecentage(static_cast<float>(c.current), static_cast<float>(c.total)),
                    c.expected)
        << c.current << "/" << c.total << " as floats";
  }
  ScalingBar& b = bar({1, 1, 1});
  b.precentage(ScalingBar::calculatePrecentage(std::numeric_limits<float>::quiet_NaN(), 5.0f));
  EXPECT_EQ(b.precentage(), 0);
}

TEST_F(ScalingBarTest, ScalesOnlyItsAxisFromTheScaleItWasCreatedWith) {
  ScalingBar& x = bar({4, 2, 3});
  x.scaleType = ScalingBar::ScaleOn::X;
  x.precentage(50);
  ScalingBar& y = bar({4, 2, 3});
  // The axis is not set here, so this also pins the default: 25 percent of 2 on y gives 0.5.
  y.precentage(25);
  step();
  EXPECT_EQ(x.transform().localScale(), (platform::Vec3{2, 2, 3}));
  EXPECT_EQ(y.transform().localScale(), (platform::Vec3{4, 0.5f, 3}));

  x.precentage(100);
  step();
  EXPECT_EQ(x.transform().localScale(), (platform::Vec3{4, 2, 3})) << "from the recorded scale, not the current one";
}

TEST_F(ScalingBarTest, TheFirstFrameAppliesAndLaterFramesOnlyApplyChanges) {
  ScalingBar& b = bar({1, 2, 1});
  step();
  EXPECT_EQ(b.transform().localScale().y, 0) << "a new bar is empty";
  // A scale written from outside survives, because the bar writes only when the percentage differs
  // from the one last applied.
  b.transform().setLocalScale({1, 7, 1});
  step(3);
  EXPECT_EQ(b.transform().localScale().y, 7) << "an unchanged percentage leaves the scale alone";
  b.precentage(std::numeric_limits<float>::quiet_NaN());
  step();
  EXPECT_EQ(b.transform().localScale().y, 7) << "NaN stored as 0, which is no change";
}
