#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/chapters/CapitolList.h"
#include "src/chapters/InterfaceAction.h"
#include "src/chapters/InterfaceActionNameParser.h"
#include "src/chapters/VirtualElement.h"
#include "src/common/collections/ArrayUtils.h"

namespace chapters {
namespace {

using T = ActionType;
using S = ActionSubType;
using E = CapElementType;

struct Identity {
  E type;
  int32_t id;
};

struct ParseCase {
  T type;
  const char* target;
  S subType;
  std::optional<Identity> expected;
};

TEST(InterfaceActionNameParser, IdentityOfAnAction) {
  const ParseCase cases[] = {
      {T::MOVIE, "cap1part2", S::PART, Identity{E::LESSON, 2}},
      {T::GAME, "zavad4game12", S::NONE, Identity{E::GAME, 12}},
      {T::GAME, "Interface", S::NONE, Identity{E::GAME, -1}},
      {T::GAME, "123", S::NONE, Identity{E::GAME, 123}},
      {T::GAME, "-3", S::NONE, Identity{E::GAME, -3}},
      {T::JUMPER, "game +7", S::NONE, Identity{E::GAME, 7}},
      {T::GAME, " 12 ", S::NONE, Identity{E::GAME, -1}},  // a blank last character is no number
      {T::GAME, "", S::NONE, Identity{E::GAME, -1}},
      // The end keeps growing only while it fits in 32 bits.
      {T::GAME, "g12147483648", S::NONE, Identity{E::GAME, 147483648}},
      // A movie that is not a lesson part, such as a game's intro, stands for the game.
      {T::MOVIE, "c4i3", S::GAME_INTRO, Identity{E::GAME, 3}},
      {T::MOVIE, "cap2part4", S::NONE, Identity{E::GAME, 4}},
      {T::GAME, "cap1game2", S::PART, Identity{E::GAME, 2}},
      {T::MOVIE, "cap1part2", S::NON_VISUAL, std::nullopt},
      {T::GAME, "cap1game2", S::NON_VISUAL, std::nullopt},
      {T::NONE, "cap1part2", S::PART, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(InterfaceAction(c.type, c.target, c.subType).ToString());
    auto element = InterfaceAction(c.type, c.target, c.subType).parseName();
    ASSERT_EQ(element != nullptr, c.expected.has_value());
    if (!element) continue;
    EXPECT_EQ(element->getElementType(), c.expected->type);
    EXPECT_EQ(element->getElementID(), c.expected->id);
  }
}

TEST(InterfaceAction, TextFormAndAParserForActionsReadFromChapterData) {
  EXPECT_EQ(InterfaceAction(T::MOVIE, "cap1part2", S::PART).ToString(), "cap1part2 - MOVIE - PART");
  EXPECT_EQ(InterfaceAction(T::GAME, "cap1game1", S::GAME_DIFICULTY).ToString(), "cap1game1 - GAME - GAME_DIFICULTY");
  EXPECT_EQ(common::ArrayUtils::ArrayToString(std::vector{InterfaceAction(T::NONE, "", S::NONE),
                                                          InterfaceAction(T::JUMPER, "x", S::NONE_BLOCKING_OUTRO)}),
            " - NONE - NONE,x - JUMPER - NONE_BLOCKING_OUTRO");

  InterfaceAction fromData;  // as the product configuration fills it: no parser yet
  fromData.type = T::MOVIE;
  fromData.target = "cap3part5";
  fromData.subType = S::PART;
  auto element = fromData.parseName();
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->isSameElementMetadata(std::make_unique<VirtualElement>(E::LESSON, 5).get()));
  EXPECT_EQ(&fromData.parser(), &fromData.parser());
}

TEST(VirtualElement, SameElementNeedsTypeAndID) {
  VirtualElement lesson2(E::LESSON, 2);
  VirtualElement same(E::LESSON, 2), game2(E::GAME, 2), lesson3(E::LESSON, 3);
  EXPECT_TRUE(lesson2.isSameElementMetadata(&same));
  EXPECT_FALSE(lesson2.isSameElementMetadata(&game2));
  EXPECT_FALSE(lesson2.isSameElementMetadata(&lesson3));
  EXPECT_FALSE(lesson2.isSameElementMetadata(nullptr));
}

TEST(CapitolList, CloneCopiesEveryActionIntoAFreshOne) {
  CapitolList list(2);
  EXPECT_EQ(list.Length(), 2);
  list[0] = InterfaceAction(T::MOVIE, "cap1part1", S::PART);
  list[1].type = T::GAME;
  list[1].target = "cap1game1";

  CapitolList copy = list.Clone();
  ASSERT_EQ(copy.Length(), 2);
  EXPECT_EQ(copy[0].ToString(), "cap1part1 - MOVIE - PART");
  EXPECT_EQ(copy[1].ToString(), "cap1game1 - GAME - NONE");
  list[0].target = "changed";
  EXPECT_EQ(copy[0].target, "cap1part1");
  EXPECT_NE(&copy[1].parser(), &list[1].parser());
  EXPECT_THROW(list[2], std::out_of_range);
}

}  // namespace
}  // namespace chapters
