/*
 * Checks how NumberRange treats its two ends: which of them count in verify, the order getArray
 * lists the integers in, the default name and text, and the refusal of equal ends. Each test
 * builds its own ranges and shares no state with the others.
 */
#include <gmock/gmock.h>

#include <climits>
#include <stdexcept>

#include "src/gamekit/NumberRange.h"

using VyrUtils::GameUtil::NumberRange;
using M = NumberRange::ComparisonMethod;

namespace {

TEST(NumberRangeTest, VerifyCountsTheEndsTheMethodNames) {
  const NumberRange r(1, 9);
  struct Case {
    int nr;
    M method;
    bool inside;
  };
  // With ends 1 and 9, EQ takes both, EQ_MIN_ONLY takes 1 but not 9, EQ_MAX_ONLY takes 9 but not
  // 1, and EQ_NONE takes neither.
  const Case cases[] = {
      {9, M::EQ, true},           {1, M::EQ, true},          {0, M::EQ, false},         {10, M::EQ, false},
      {9, M::EQ_MIN_ONLY, false}, {1, M::EQ_MIN_ONLY, true}, {8, M::EQ_MIN_ONLY, true}, {1, M::EQ_MAX_ONLY, false},
      {9, M::EQ_MAX_ONLY, true},  {2, M::EQ_MAX_ONLY, true}, {5, M::EQ_NONE, true},     {1, M::EQ_NONE, false},
      {9, M::EQ_NONE, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(r.verify(c.nr, c.method), c.inside) << c.nr << " method " << static_cast<int>(c.method);
  // Reversed ends hold nothing.
  EXPECT_FALSE(NumberRange(9, 1).verify(5, M::EQ));
  try {
    // The number 4 has to stay outside the enum's values for this to reach the throw.
    r.verify(5, static_cast<M>(4));
    FAIL() << "an unknown method was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Bad comparison method!");
  }
}

TEST(NumberRangeTest, ArrayRunsFromTheSmallerEndToTheLarger) {
  const std::vector<int> oneToNine{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(NumberRange(1, 9).getArray(), oneToNine);
  EXPECT_EQ(NumberRange(9, 1).getArray(), oneToNine);
  // Writing the fields directly goes round the constructor's refusal of equal ends, so 4 to 4 is a
  // legal range of one value here.
  NumberRange fromScene;
  fromScene.nrMin = fromScene.nrMax = 4;
  EXPECT_EQ(fromScene.getArray(), std::vector<int>{4});
  // The list must end at INT_MAX itself; a counter stepped past it would overflow int.
  EXPECT_EQ(NumberRange(INT_MAX, INT_MAX - 2).getArray(), (std::vector<int>{INT_MAX - 2, INT_MAX - 1, INT_MAX}));
}

TEST(NumberRangeTest, DefaultsNameAndText) {
  const NumberRange plain;
  EXPECT_EQ(plain.min(), 0);
  EXPECT_EQ(plain.max(), 1);
  EXPECT_EQ(plain.name(), "unnamed");
  EXPECT_EQ(NumberRange(1, 9).ToString(), "[1-9]");
  // The ends are printed as given, not sorted, and -7 keeps its sign after the hyphen.
  EXPECT_EQ(NumberRange(-3, -7).ToString(), "[-3--7]");
  NumberRange named(2, 5, "terms");
  EXPECT_EQ(named.name(), "terms");
  named.name("results");
  EXPECT_EQ(named._name, "results");
  EXPECT_EQ(NumberRange(2, 5).name(), "unnamed");
}

TEST(NumberRangeTest, EqualEndsFromCodeAreRefused) {
  // The unary plus turns each lambda into a plain function pointer, giving the braced list one
  // element type.
  for (auto make : {+[] { NumberRange(4, 4); }, +[] { NumberRange(4, 4, "four"); }}) {
    try {
      make();
      FAIL() << "equal ends were accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Minimum and maximum cannot be equal!");
    }
  }
}

}  // namespace
