/*
 * Runs the subtraction game through the shared crayon-row tests and adds what is particular to it:
 * lines that cross out crayons, and an answer place that is checked even while hidden. Lines are
 * matched to crayons by position, and a probe carries one question's lines over to the next layout
 * to see that they are gone. Two tests of their own cover the hidden number, once where a leftover
 * would pass as right and once where zero is the right answer.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/core/SceneObject.h"
#include "scenes/Game10Content.h"
#include "tests/games/CrayonRowCalcGameTests.h"

using crayoncalc::only;
using crayoncalc::shown;
using Games::Game10::ObjectSubstractionCalcGame;

namespace {

// The crayons of the first row that a line lies on, by index.
std::set<int> crossed(const ObjectSubstractionCalcGame& game) {
  std::set<int> indexes;
  for (auto& crossing : game.SpawnedLines()) {
    if (!crossing) continue;
    // A line does not say which crayon it belongs to, so it is matched by position, with a small
    // tolerance for rounding. A line lying on no crayon adds nothing and shows up as a missing
    // index.
    for (size_t i = 0; i < game.firstCrayonsArray.size(); ++i)
      if ((game.firstCrayonsArray[i]->transform().position() - crossing->transform().position()).length() < 1e-4f)
        indexes.insert(static_cast<int>(i));
  }
  return indexes;
}
// A count of 3 gives {0, 1, 2} and a count of 0 the empty set, the form in which crossed reports.
std::set<int> firstIndexes(int count) {
  std::set<int> indexes;
  for (int i = 0; i < count; ++i) indexes.insert(i);
  return indexes;
}

struct Game10Play {
  using Game = ObjectSubstractionCalcGame;
  static constexpr const char* NAME = "ObjectSubstractionCalcGame";
  static constexpr const char* SCENE = scenes::Game10Content::SCENE;
  static constexpr const char* WON = "c4o10g.mp4";
  static constexpr const char* LOST = "c4o10b.mp4";
  // Shown or not, the number the answer place holds is checked.
  static constexpr bool JUDGES_HIDDEN = true;
  static constexpr bool LOGS_GOOD = false;
  static constexpr bool END_LINE_BEFORE_OUTRO = true;
  // Has to agree with the ranges set in onlyOne: 7 - 3 = 4.
  static constexpr const char* ONLY = "7-3=4";
  static void onlyOne(Game& g) {
    only(g.simpleCalc->firstTermRange, 7);
    only(g.simpleCalc->secondTermRange, 3);
  }

  // The second term crosses out the first crayons shown, and the last question's lines are gone.
  struct Probe {
    // Empty at the first question, so the check for old lines passes there. Later it holds
    // references that turn false when their lines are destroyed.
    std::vector<platform::Ref<platform::SceneObject>> lastLines;

    void laidOut(const Game& game) {
      // No more lines than crayons on show: 7 shown with a second term of 3 gives 3 lines, on
      // indexes 0 to 2.
      const int crossing = std::min(shown(game.firstCrayonsArray).first, game.Calc()->SecondTerm());
      EXPECT_EQ(game.SpawnedLines().size(), static_cast<size_t>(crossing));
      EXPECT_EQ(crossed(game), firstIndexes(crossing)) << "the first second-term crayons shown are crossed";
      for (auto& gone : lastLines) EXPECT_FALSE(gone) << "the last question's lines are gone";
    }
    // Copied at the answer, while the lines still exist, for the next call of laidOut to look at.
    void answered(const Game& game) { lastLines = game.SpawnedLines(); }
  };
};

using Game10 = crayoncalc::Play<Game10Play>;
using Game10Keys = crayoncalc::Keys<Game10Play>;
using Game10BrokenContent = crayoncalc::Broken<Game10Play>;

}  // namespace

namespace crayoncalc {
INSTANTIATE_TYPED_TEST_SUITE_P(Game10, Rounds, testing::Types<Game10Play>);
}  // namespace crayoncalc

TEST_P(Game10Keys, TheAnswerPlaceFollowsTheKeys) { theAnswerPlaceFollowsTheKeys(); }
INSTANTIATE_TEST_SUITE_P(Keys, Game10Keys, testing::ValuesIn(crayoncalc::KEY_RULES), crayoncalc::keyRuleName);

TEST_P(Game10BrokenContent, EndsTheGameAtOnceWithItsError) { endsTheGameAtOnceWithItsError(); }
// Adds one case to the shared list of broken contents: a game whose line is missing, which must
// end with its own error.
INSTANTIATE_TEST_SUITE_P(Content, Game10BrokenContent, testing::ValuesIn([] {
                           auto broken = crayoncalc::brokenContent<Game10Play>();
                           broken.push_back({"NoLine", [](ObjectSubstractionCalcGame& g) { g.line = {}; },
                                             "ObjectSubstractionCalcGame cannot play without its line"});
                           return broken;
                         }()),
                         crayoncalc::brokenContentName<ObjectSubstractionCalcGame>);

TEST_F(Game10, AfterAGoodAnswerACheckBeforeTypingOnASameResultQuestionCostsALife) {
  // 4 − 1, 5 − 2 and 6 − 3: every question has the result 3.
  ObjectSubstractionCalcGame& game = play([](ObjectSubstractionCalcGame& g) {
    g.simpleCalc->firstTermRange = {4, 6};
    g.simpleCalc->secondTermRange = {1, 3};
    // Pinning the result makes the next question share it, so a 3 left over from the first answer
    // would be right for the second as well.
    only(g.simpleCalc->resultRange, 3);
    g.toAsk = 2;
  });
  key(3);
  check();
  ASSERT_GT(stepUntil([&] { return game.CanClick(); }), 0);
  ASSERT_EQ(result(game), 3);
  EXPECT_EQ(answer(game), 0) << "the last good answer does not stay in the answer place";
  // Nothing has been typed, so the hidden 0 is judged against 3 and costs a life.
  check();
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(game.CanClick());
}

TEST_F(Game10, AResultOfZeroIsAnsweredByCheckingTheHiddenZero) {
  ObjectSubstractionCalcGame& game = play([](ObjectSubstractionCalcGame& g) {
    only(g.simpleCalc->firstTermRange, 2);
    only(g.simpleCalc->secondTermRange, 2);
    only(g.simpleCalc->resultRange, 0);
    g.toAsk = 1;
  });
  ASSERT_EQ(game.Calc()->ToString(), "2-2=0");
  EXPECT_EQ(crossed(game), firstIndexes(2)) << "every crayon is crossed";
  // Typing a digit and deleting it brings the place back to its hidden zero, so the check also
  // covers a number that was shown and taken away.
  key(1);
  click("KeyDelete");
  check();
  EXPECT_FALSE(game.CanClick());
  EXPECT_EQ(lives(), 3);
  EXPECT_EQ(playing("goodFX"), 1);
  // The result row stays empty, since a result of 0 has no crayons to show.
  EXPECT_EQ(shown(game.resultCrayonsArray).first, 0);
  ASSERT_GT(stepUntil([&] { return !starts.empty(); }), 0);
  EXPECT_EQ(filedMovie(), "c4o10g.mp4");
}
