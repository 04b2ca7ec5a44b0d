/*
 * Checks two value types without a scene: the reader of area files and the definition of a page or
 * page pair. The reader turns JSON text into a list of rectangles with metadata, or gives an empty
 * result when the text has the wrong shape. Odd sizes are passed through as they are, so judging
 * them is left to the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "src/notebook/PageDefinition.h"
#include "src/notebook/VirtualRevistAreas.h"

using VyrUtils::Interface::VirtualRevista::PageDefinition;
using VyrUtils::Interface::VirtualRevista::Areas::Metadata::VirtualRevistAreas;

TEST(VirtualRevistAreas, ReadsTheAreasOfAFileInOrder) {
  // The nested position is read alongside the rectangle's own x and y and does not replace them.
  auto areas = VirtualRevistAreas::read(
      R"({"Areas":[{"Rect":{"x":0.5,"y":-1,"width":2,"height":1.5,"position":{"x":1,"y":2,"z":3}},"Metadata":"4_1"},
                   {"Rect":{"x":"2","y":0,"width":1,"height":1},"Metadata":"4_2"}]})");
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->Areas().size(), 2u);
  const auto& first = areas->Areas()[0];
  EXPECT_EQ(first.Metadata(), "4_1");
  EXPECT_FLOAT_EQ(first.Rect().x, 0.5f);
  EXPECT_FLOAT_EQ(first.Rect().y, -1);
  EXPECT_FLOAT_EQ(first.Rect().width, 2);
  EXPECT_FLOAT_EQ(first.Rect().height, 1.5f);
  EXPECT_FLOAT_EQ(first.Rect().position.z, 3);
  EXPECT_FLOAT_EQ(areas->Areas()[1].Rect().x, 2) << "numbers may come as digit strings";
}

TEST(VirtualRevistAreas, KeysMatchInAnyCase) {
  auto areas = VirtualRevistAreas::read(R"({"aREAS":[{"rect":{"X":1,"Y":2,"WIDTH":3,"HEIGHT":4},"metadata":"6_1"}]})");
  ASSERT_TRUE(areas);
  EXPECT_EQ(areas->Areas()[0].Metadata(), "6_1");
  EXPECT_FLOAT_EQ(areas->Areas()[0].Rect().height, 4);
}

TEST(VirtualRevistAreas, RefusesTextThatIsNotAnAreaList) {
  // The shape breaks one level deeper from case to case: the text, the root, the list, an entry,
  // its rectangle and at last a single member. One bad entry refuses the whole file.
  for (const char* bad : {"", "not json", "[]", "{}", "{\"Areas\":null}", "{\"Areas\":{}}", "{\"Areas\":[1]}",
                          "{\"Areas\":[{\"Rect\":[]}]}", "{\"Areas\":[{\"Rect\":{\"x\":\"left\"}}]}",
                          "{\"Areas\":[{\"Metadata\":{}}]}", "{\"Areas\":[{\"Rect\":{\"position\":3}}]}"})
    EXPECT_FALSE(VirtualRevistAreas::read(bad)) << bad;
}

TEST(VirtualRevistAreas, MissingMembersReadAsZeroAndHugeNumbersAsInfinite) {
  // A float ends near 3.4e38, so 1e300 and -1e300 become infinities of either sign, which isinf
  // both accepts. The unknown key "Other" is passed over.
  auto areas = VirtualRevistAreas::read(R"({"Areas":[{}, {"Rect":{"width":1e300,"height":-1e300}}], "Other":1})");
  ASSERT_TRUE(areas);
  EXPECT_EQ(areas->Areas()[0].Metadata(), "");
  EXPECT_EQ(areas->Areas()[0].Rect().width, 0);
  EXPECT_TRUE(std::isinf(areas->Areas()[1].Rect().width));
  EXPECT_TRUE(std::isinf(areas->Areas()[1].Rect().height));
  // An empty list is a valid file, unlike one with no "Areas" at all.
  EXPECT_TRUE(VirtualRevistAreas::read(R"({"Areas":[]})")->Areas().empty());
}

TEST(PageDefinition, IsNamedByItsPagesAndComparedByAnyOfThem) {
  PageDefinition pair{{4, 5}, {}, {}, {}, {}, false};
  PageDefinition single{{40}, {}, {}, {}, {}, false};
  EXPECT_EQ(pair.toString(), "4-5");
  EXPECT_EQ(single.toString(), "40");
  // A comparison holds when some page of the pair lies on that side of the number, so read it from
  // the pair: 4 > pair is true because page 5 is above 4, and 5 > pair is false because no page is
  // above 5.
  EXPECT_TRUE(4 > pair);
  EXPECT_FALSE(5 > pair);
  // The mirror case: page 4 is below 5, but no page of the pair is below 4.
  EXPECT_TRUE(5 < pair);
  EXPECT_FALSE(4 < pair);
  EXPECT_TRUE(pair.holds(5));
  EXPECT_FALSE(pair.holds(6));
}
