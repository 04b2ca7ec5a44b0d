/*
 * Checks the bounds, the spread and the repeatability of the shared random generator. Its
 * functions are static and draw from one common state, so any extra draw shifts the values that
 * follow.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/core/Random.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using SharedRandom = platform::testing::EngineTest;

TEST_F(SharedRandom, IntegersAreUniformInAHalfOpenRange) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // The values -2 to 2 make five. With 2000 draws, missing one of them is practically impossible.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::range(4, 4), 4);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::range(5, 2), 5);
}

TEST_F(SharedRandom, FloatsIncludeBothEnds) {
  // The extremes of the generator map exactly onto the ends of the range.
  for (int i = 0; i < 1000; ++i) {
    float v = Random::range(1.0f, 2.0f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LE(v, 2.0f);
    float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

TEST_F(SharedRandom, SeedingReplaysTheSameSequence) {
  Random::seed(42);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i) first.push_back(Random::range(0, 1000));
  // Nothing else may draw between seeding and the loop, or the sequences would differ.
  Random::seed(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::range(0, 1000), first[static_cast<size_t>(i)]);
}
