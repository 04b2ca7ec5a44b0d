/*
 * Checks that the fruit game's two boards, addition and subtraction, can show any calculation
 * their ranges allow. The largest numbers are worked out from each board's generator and compared
 * with the fruit groups, the digit rows and the answer buttons. Both boards must share the same
 * digit row and operators, so a change made for one affects the other.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game13Content.h"
#include "scenes/Scenes.h"
#include "src/gamekit/ObjectResetter.h"
#include "tests/scenes/ContentSceneTest.h"

using platform::SceneObject;
using scenes::Game13Content;

namespace {

class Game13Scene : public ContentSceneTest<Game13Content> {};

// The largest first term, second term and result a board's ranges can give.
struct Largest {
  int first, second, result;
};
// Takes the larger end of each range, so the ends may be stored in either order: 2 to 5 and 5 to 2
// both give 5.
Largest largest(const MathUtil::SimpleCalcGenerator& g) {
  return {std::max(g.firstTermRange.nrMin, g.firstTermRange.nrMax),
          std::max(g.secondTermRange.nrMin, g.secondTermRange.nrMax),
          std::max(g.resultRange.nrMin, g.resultRange.nrMax)};
}

}  // namespace

TEST_F(Game13Scene, EveryCalculationTheBoardsCanAskFitsTheButtonsAndTheFruitGroups) {
  Game13Content content = load();
  ASSERT_TRUE(content.addition && content.subtraction);
  // The boards have different types, so both pointers are cast to the common base to give the loop
  // a single element type.
  for (auto* board : {static_cast<Games::Game13::FruitCalc*>(content.addition.get()),
                      static_cast<Games::Game13::FruitCalc*>(content.subtraction.get())}) {
    ASSERT_TRUE(board->calcGenerator);
    const auto& range = board->calcGenerator->resultRange;
    // Results must stay between 1 and 9, because a digit row or button has ten children, 0 to 9,
    // and shows one digit.
    EXPECT_GE(std::min(range.nrMin, range.nrMax), 1) << board->sceneObject().name();
    EXPECT_LE(std::max(range.nrMin, range.nrMax), 9) << board->sceneObject().name();
    EXPECT_EQ(board->firstTerm->children.size(), 10u);
    EXPECT_EQ(board->resultTerm->children.size(), 10u);
    ASSERT_EQ(board->operators.size(), 2u);
  }
  // This compares the pointers themselves: both boards must refer to the same object, not to two
  // that look alike.
  EXPECT_EQ(content.addition->firstTerm, content.subtraction->firstTerm) << "one digit row for both boards";
  EXPECT_EQ(content.addition->operators, content.subtraction->operators);

  const Largest sums = largest(*content.addition->calcGenerator);
  EXPECT_GE(content.addition->leftTermFruits.size(), static_cast<size_t>(sums.first));
  EXPECT_GE(content.addition->rightTermFruits.size(), static_cast<size_t>(sums.second));
  EXPECT_GE(content.addition->resultFruits.size(), static_cast<size_t>(sums.result));
  // The two largest terms are added without regard to the result range, so even the worst pair
  // stays a single digit: 4 + 5 passes, 5 + 5 does not.
  EXPECT_LE(sums.first + sums.second, 9);
  const Largest differences = largest(*content.subtraction->calcGenerator);
  // There is no group for the second term here. The fruits need to cover just the first term, and
  // each look carries a cross for those taken away.
  EXPECT_GE(content.subtraction->fruits.size(), static_cast<size_t>(differences.first));
  EXPECT_GE(content.subtraction->resultFruits.size(), static_cast<size_t>(differences.result));
  for (auto& fruit : content.subtraction->fruits) {
    ASSERT_EQ(fruit->children.size(), static_cast<size_t>(Game13Content::LOOKS));
    // The cross is fetched by position, so it has to be the first child of each look, not merely
    // one of them.
    for (auto& look : fruit->children) EXPECT_EQ(look->transform().child(0).sceneObject().name(), "Cross");
  }
}

TEST_F(Game13Scene, ThreeDroppableAnswerButtonsAndABlinkerAtTheResult) {
  Game13Content content = load();
  ASSERT_EQ(content.AnswerButtons.size(), 3u);
  for (auto& button : content.AnswerButtons) {
    // The child's index is the number it shows, so the ten children must run from 0 to 9 without a
    // gap.
    EXPECT_EQ(button->children.size(), 10u) << "child n shows n";
    EXPECT_TRUE(button->getComponent<platform::Collider2D>());
    EXPECT_TRUE(button->getComponent<VyrUtils::GameUtil::ObjectResetter>());
  }
  ASSERT_TRUE(content.blinker);
  EXPECT_TRUE(content.blinker->sceneObject().activeSelf());
  // The blinker is active from the start and sits exactly where the result will appear, the one
  // place both boards use.
  EXPECT_EQ(content.blinker->transform().position(), content.addition->resultTerm->transform().position());
  EXPECT_EQ(content.toAsk, 4);
}

TEST_F(Game13Scene, EverythingTheGameDrawsLiesOnScreenUnderTheCurtain) {
  load();
  expectUnderTheCurtain(platform::findObjectsOfType<platform::Renderer>(), true);
}
