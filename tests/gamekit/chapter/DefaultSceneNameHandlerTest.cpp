/*
 * Checks that a chapter number and a game number become a scene name such as cap2game3 and are
 * read back as the same pair, while a name lacking either number throws std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "src/gamekit/chapter/DefaultSceneNameHandler.h"

using VyrUtils::Interface::Scorekeeping::DefaultSceneNameHandler;

TEST(DefaultSceneNameHandler, BuildsAndReadsChapterGameNames) {
  DefaultSceneNameHandler handler;
  EXPECT_EQ(handler.contruct(2, 3), "cap2game3");
  EXPECT_EQ(handler.contruct(0, 0), "cap0game0");
  EXPECT_EQ(handler.parse("cap2game3"), (std::array<int, 2>{2, 3}));
  EXPECT_EQ(handler.parse("cap12game10"), (std::array<int, 2>{12, 10}));
  EXPECT_EQ(handler.parse(handler.contruct(19, 7)), (std::array<int, 2>{19, 7}));
  // Only the text between the first "game" and a second one names the game.
  EXPECT_EQ(handler.parse("cap1game4game9"), (std::array<int, 2>{1, 4}));
}

TEST(DefaultSceneNameHandler, ANameWithoutBothNumbersIsRefused) {
  DefaultSceneNameHandler handler;
  // cap1game3x shows that text after a valid number is refused too, and the long run of nines that
  // a number too large for an int ends in the same exception type.
  for (const char* name : {"", "profile", "cap1", "cap1game", "capgame3", "cap1gamex", "cap1game3x", "cap1.5game2",
                           "cap1game99999999999", "zavad4game1"})
    EXPECT_THROW(handler.parse(name), std::invalid_argument) << name;
}
