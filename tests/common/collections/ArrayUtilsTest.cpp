#include <gmock/gmock.h>

#include <array>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/testing/EngineTest.h"
#include "src/common/collections/ArrayUtils.h"

using common::ArrayUtils;
using platform::LogType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

using ArrayUtilsTest = platform::testing::EngineTest;

namespace {
// The swaps the shuffle must make for a given seed, drawn the same way from the shared generator.
std::vector<int> partnersFor(uint64_t seed, int n) {
  platform::Random::seed(seed);
  std::vector<int> order;
  for (int i = 0; i < n; ++i) order.push_back(platform::Random::range(0, n));
  return order;
}

template <class T>
std::vector<T> applySwaps(std::vector<T> v, const std::vector<int>& order) {
  for (size_t i = 0; i < order.size(); ++i) std::swap(v[i], v[static_cast<size_t>(order[i])]);
  return v;
}
}  // namespace

TEST_F(ArrayUtilsTest, ShuffleSwapsEachPositionWithADrawFromTheWholeArray) {
  for (uint64_t seed : {1u, 7u, 99u}) {
    auto expected = partnersFor(seed, 6);
    platform::Random::seed(seed);
    std::vector<int> values{10, 11, 12, 13, 14, 15};
    ArrayUtils::randomize(values);
    ASSERT_TRUE(ArrayUtils::lastOrder);
    EXPECT_EQ(*ArrayUtils::lastOrder, expected) << "seed " << seed;
    EXPECT_EQ(values, applySwaps(std::vector<int>{10, 11, 12, 13, 14, 15}, expected)) << "seed " << seed;
    EXPECT_THAT(values, UnorderedElementsAreArray({10, 11, 12, 13, 14, 15}));
  }
}

TEST_F(ArrayUtilsTest, ReplayKeepsPairsPaired) {
  std::vector<std::string> words{"unu", "doi", "trei", "patru", "cinci"};
  std::array<int, 5> numbers{1, 2, 3, 4, 5};
  std::vector<char> letters{'u', 'd', 't', 'p', 'c'};
  platform::Random::seed(2024);
  ArrayUtils::randomizeList(words);
  ArrayUtils::randomizeSameOrder(numbers);
  ArrayUtils::randomizeListSameOrder(letters);

  const std::vector<std::string> original{"unu", "doi", "trei", "patru", "cinci"};
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i], original[static_cast<size_t>(numbers[i] - 1)]);
    EXPECT_EQ(words[i][0], letters[i]);
  }
  // A seed that moves something, so the pairing is not trivially the identity.
  EXPECT_NE(words, original);
}

TEST_F(ArrayUtilsTest, ReplayLeavesTheOrderForFurtherArraysAndANewShuffleReplacesIt) {
  std::vector<int> a{1, 2, 3, 4};
  ArrayUtils::randomize(a);
  auto first = *ArrayUtils::lastOrder;
  std::vector<int> b{1, 2, 3, 4}, c{1, 2, 3, 4};
  ArrayUtils::randomizeSameOrder(b);
  ArrayUtils::randomizeSameOrder(c);
  EXPECT_EQ(b, a);
  EXPECT_EQ(c, a);
  EXPECT_EQ(*ArrayUtils::lastOrder, first);

  std::vector<std::string> longer{"a", "b", "c", "d", "e", "f", "g"};
  ArrayUtils::randomizeList(longer);
  EXPECT_EQ(ArrayUtils::lastOrder->size(), 7u);
}

TEST_F(ArrayUtilsTest, SmallArraysShuffle) {
  std::vector<int> one{42};
  ArrayUtils::randomize(one);
  EXPECT_THAT(one, ElementsAre(42));
  EXPECT_THAT(*ArrayUtils::lastOrder, ElementsAre(0));

  std::vector<int> none;
  ArrayUtils::randomize(none);
  ASSERT_TRUE(ArrayUtils::lastOrder);
  EXPECT_TRUE(ArrayUtils::lastOrder->empty());
  ArrayUtils::randomizeSameOrder(none);  // an empty order replays on an empty array
}

TEST_F(ArrayUtilsTest, ReplayErrors) {
  struct Case {
    bool shuffleFirst;
    bool list;
    std::string message;
  };
  const std::vector<Case> cases = {
      {false, false, "You need to use randomize first to use randomizeSameOrder!"},
      {false, true, "You need to use randomize first to use randomizeListSameOrder!"},
      {true, false, "The given array needs to be same length as previously randomized array!"},
      {true, true, "The given list needs to be same length as previously randomized list!"},
  };
  for (const auto& c : cases) {
    platform::Statics::resetAll();
    ASSERT_FALSE(ArrayUtils::lastOrder);
    if (c.shuffleFirst) {
      std::vector<int> five{1, 2, 3, 4, 5};
      ArrayUtils::randomize(five);
    }
    std::vector<int> four{1, 2, 3, 4};
    try {
      if (c.list)
        ArrayUtils::randomizeListSameOrder(four);
      else
        ArrayUtils::randomizeSameOrder(four);
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const std::exception& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_THAT(four, ElementsAre(1, 2, 3, 4)) << c.message;
  }
}

TEST_F(ArrayUtilsTest, ArrayToString) {
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<int>{3, 1, 2}), "3,1,2");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<int>{3, 1, 2}, "; "), "3; 1; 2");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::array<int, 2>{4, 5}, "-"), "4-5");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<int>{}), "");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<std::string>{"a", "", "b"}), "a,,b");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<bool>{true, false}), "True,False");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<double>{0.5, 2.0, -1.25}), "0.5,2,-1.25");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<char>{'a', '7'}), "a,7");
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<std::optional<int>>{1, std::nullopt, 3}), "1,,3");
}

TEST_F(ArrayUtilsTest, SceneObjectsPrintAsTheirNamesAndMissingOnesAsNothing) {
  auto& one = object("1");
  auto& two = object("2");
  auto& gone = object("gone");
  std::vector<platform::Ref<platform::SceneObject>> refs{one, gone, two};
  engine().destroyImmediate(&gone);
  EXPECT_EQ(ArrayUtils::ArrayToString(refs), "1,,2");
  std::vector<platform::SceneObject*> pointers{&two, nullptr, &one};
  EXPECT_EQ(ArrayUtils::ArrayToString(pointers, " "), "2  1");

  struct Marker : platform::Component {};
  auto& marker = two.addComponent<Marker>();
  EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<Marker*>{&marker}), "2");
}

TEST_F(ArrayUtilsTest, PrintWritesOneLogLine) {
  ArrayUtils::printArray(std::vector<int>{3, 1, 2});
  ArrayUtils::printList(std::list<std::string>{"x", "y"});
  EXPECT_THAT(messages(LogType::LOG), ElementsAre("3,1,2", "x,y"));
}

TEST_F(ArrayUtilsTest, Comparisons) {
  using V = std::vector<int>;
  struct Case {
    V a, b;
    bool unordered, ordered;
  };
  const std::vector<Case> cases = {
      {{}, {}, true, true},
      {{1, 2, 3}, {1, 2, 3}, true, true},
      {{1, 2, 3}, {3, 1, 2}, true, false},
      {{1, 1, 2}, {1, 2, 2}, true, false},
      {{1, 2}, {1, 2, 3}, false, false},
      {{1, 2, 4}, {1, 2, 3}, false, false},
      {{1}, {}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArrayUtils::compareArrays(c.a, c.b), c.unordered)
        << ArrayUtils::ArrayToString(c.a) << " / " << ArrayUtils::ArrayToString(c.b);
    EXPECT_EQ(ArrayUtils::compareOrderedArrays(c.a, c.b), c.ordered)
        << ArrayUtils::ArrayToString(c.a) << " / " << ArrayUtils::ArrayToString(c.b);
  }
}

TEST_F(ArrayUtilsTest, ObjectsCompareByIdentity) {
  auto& a = object("same");
  auto& b = object("same");
  std::vector<platform::Ref<platform::SceneObject>> first{a}, second{b};
  EXPECT_FALSE(ArrayUtils::compareArrays(first, second));
  EXPECT_TRUE(ArrayUtils::compareArrays(first, std::vector<platform::Ref<platform::SceneObject>>{a}));
}

TEST_F(ArrayUtilsTest, CommonElementsDuplicatesAndConcat) {
  EXPECT_THAT(ArrayUtils::getCommonElements(std::vector<int>{5, 1, 5, 2, 9}, std::vector<int>{9, 5}),
              ElementsAre(5, 5, 9));
  EXPECT_TRUE(ArrayUtils::getCommonElements(std::vector<int>{1}, std::vector<int>{}).empty());

  EXPECT_FALSE(ArrayUtils::hasDuplicates(std::vector<int>{}));
  EXPECT_FALSE(ArrayUtils::hasDuplicates(std::vector<int>{7}));
  EXPECT_FALSE(ArrayUtils::hasDuplicates(std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ArrayUtils::hasDuplicates(std::vector<int>{1, 2, 3, 1}));
  EXPECT_TRUE(ArrayUtils::hasDuplicates(std::vector<std::string>{"b", "b"}));

  EXPECT_THAT(ArrayUtils::Concat(std::vector<int>{1, 2}, std::array<int, 2>{3, 1}), ElementsAre(1, 2, 3, 1));
  EXPECT_TRUE(ArrayUtils::Concat(std::vector<int>{}, std::vector<int>{}).empty());
}
