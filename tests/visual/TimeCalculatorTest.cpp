/*
 * Derives durations from a reference pace, given as a distance and a time or as two points and a
 * time. Longer ways take proportionally longer, and a zero distance or time is refused by the
 * constructor.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "src/visual/TimeCalculator.h"

using platform::Vec3;
using VyrUtils::Visual::TimeCalculator;

TEST(TimeCalculatorTest, DurationsScaleWithTheReferencePace) {
  TimeCalculator byDistance(2, 1);
  EXPECT_FLOAT_EQ(byDistance.calcTime(6), 3);
  EXPECT_FLOAT_EQ(byDistance.calcTime(Vec3{1, 1, 0}, Vec3{1, 7, 0}), 3);
  EXPECT_FLOAT_EQ(byDistance.calcTime(0), 0);

  // The points are 5 apart, taking 2 seconds, so the distance of 10 below takes 4.
  TimeCalculator byPoints(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 2);
  EXPECT_FLOAT_EQ(byPoints.Distance(), 5);
  EXPECT_FLOAT_EQ(byPoints.Time(), 2);
  EXPECT_FLOAT_EQ(byPoints.calcTime(Vec3{0, 0, 1}, Vec3{0, 0, 11}), 4);
}

TEST(TimeCalculatorTest, AZeroDistanceOrTimeIsRefused) {
  auto expectRefused = [](auto make, const char* what) {
    // Reaching the line after make means nothing was thrown, which has to be flagged explicitly;
    // another exception type would escape the catch.
    try {
      make();
      ADD_FAILURE() << what << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "Distance and/or time cannot be 0") << what;
    }
  };
  expectRefused([] { TimeCalculator(0, 1); }, "zero distance");
  expectRefused([] { TimeCalculator(2, 0); }, "zero time");
  expectRefused([] { TimeCalculator(Vec3{1, 2, 3}, Vec3{1, 2, 3}, 1); }, "two equal points");
}
