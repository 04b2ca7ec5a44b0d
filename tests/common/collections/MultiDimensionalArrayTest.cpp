#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/common/collections/ArrayWrapper.h"
#include "src/common/collections/MultiDimensionalArray.h"

using common::MultiDimensionalArray;
using ::testing::ElementsAre;

namespace {
struct Row : MultiDimensionalArray<std::string> {
  explicit Row(int size) : MultiDimensionalArray(size) {}
};

// A subclass walking backwards, to show range-for goes through GetEnumerator.
struct Backwards : MultiDimensionalArray<int> {
  using MultiDimensionalArray::MultiDimensionalArray;
  common::Enumerator<int> GetEnumerator() override {
    return common::Enumerator<int>([this, next = Length()]() mutable -> int* {
      return next > 0 ? &elements[static_cast<size_t>(--next)] : nullptr;
    });
  }
};
}  // namespace

TEST(MultiDimensionalArray, SizeLengthAndBoundsCheckedIndexer) {
  Row row(3);
  EXPECT_EQ(row.Length(), 3);
  EXPECT_THAT(row.elements, ElementsAre("", "", ""));
  row[0] = "a";
  row[2] = "c";
  EXPECT_EQ(row.elements[2], "c");
  const Row& constant = row;
  EXPECT_EQ(constant[0], "a");
  for (int bad : {-1, 3, 100}) {
    EXPECT_THROW(row[bad], std::out_of_range) << bad;
    EXPECT_THROW(constant[bad], std::out_of_range) << bad;
  }
  EXPECT_EQ(MultiDimensionalArray<int>(0).Length(), 0);
  EXPECT_THROW(MultiDimensionalArray<int>(-1), std::invalid_argument);
}

TEST(MultiDimensionalArray, EnumerationReadsTheLengthBeforeEachStep) {
  MultiDimensionalArray<int> row(2);
  row[0] = 1;
  row[1] = 2;
  auto e = row.GetEnumerator();
  EXPECT_THROW(e.Current(), std::out_of_range);
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), 1);
  row.elements.push_back(3);
  std::vector<int> rest;
  while (e.MoveNext()) rest.push_back(e.Current());
  EXPECT_THAT(rest, ElementsAre(2, 3));
  EXPECT_FALSE(e.MoveNext());
  EXPECT_THROW(e.Reset(), std::runtime_error);

  std::vector<int> walked;
  for (int& v : row) walked.push_back(v++);
  EXPECT_THAT(walked, ElementsAre(1, 2, 3));
  EXPECT_THAT(row.elements, ElementsAre(2, 3, 4));

  // Shrinking under a walk stops it instead of reading past the end.
  auto shrinking = row.GetEnumerator();
  ASSERT_TRUE(shrinking.MoveNext());
  row.elements.clear();
  EXPECT_FALSE(shrinking.MoveNext());
}

TEST(MultiDimensionalArray, RangeForUsesTheOverriddenWalk) {
  Backwards row(3);
  row.elements = {1, 2, 3};
  std::vector<int> walked;
  for (int v : row) walked.push_back(v);
  EXPECT_THAT(walked, ElementsAre(3, 2, 1));
  std::vector<int> empty;
  for (int v : Backwards(0)) empty.push_back(v);
  EXPECT_TRUE(empty.empty());
}

TEST(ArrayWrapper, JsonFormHoldsItems) {
  common::ArrayWrapper<int> wrapper;
  wrapper.Items = {1, 2};
  nlohmann::ordered_json json = wrapper;
  EXPECT_EQ(json.dump(), R"({"Items":[1,2]})");

  auto back = nlohmann::json::parse(R"({"Items":[3,4,5]})").get<common::ArrayWrapper<int>>();
  EXPECT_THAT(back.Items, ElementsAre(3, 4, 5));
  EXPECT_TRUE(nlohmann::json::parse("{}").get<common::ArrayWrapper<int>>().Items.empty());
}
