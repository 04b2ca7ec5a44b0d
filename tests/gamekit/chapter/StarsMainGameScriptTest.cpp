/*
 * Checks how a quiz game counts answers and turns them into stars. RegisterQuestion opens a
 * question, RegisterAnswer counts a good answer only if it is the question's first answer and
 * remembers each different wrong one, and die turns the share of good answers into
 * StarsScoreHelper::LastScore before loading the outro. LastScore holds the plain percentage; a
 * replaceable getter maps it to stars when GetScore is called. Both are static and so outlive the
 * game that set them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChapterGameTest.h"
#include "src/gamekit/chapter/DefaultStarsScoreGeter.h"
#include "src/gamekit/chapter/GameControl.h"
#include "src/gamekit/chapter/GenericMainGameScript.h"
#include "src/gamekit/chapter/StarsMainGameScript.h"
#include "src/gamekit/chapter/StarsScoreHelper.h"

using platform::LogType;
using VyrUtils::Interface::DefaultStarsScoreGeter;
using VyrUtils::Interface::GameControl;
using VyrUtils::Interface::StarsScoreHelper;

namespace {

// The two empty classes fix the answer type to int. This one has the full counting of questions
// and answers, the next only the list of wrong answers.
class NumberGame : public VyrUtils::Interface::StarsMainGameScript<int> {};
class NumberBadAnswers : public VyrUtils::Interface::GenericMainGameScript<int> {};

const char* const NO_QUESTION = "Call RegisterQuestion first!";
const char* const NOT_COUNTED = "Did not register good answer, since one was already registered for this question!";
const char* const NO_LIST = "Call RegisterBadAnswer or ResetBadAnswers first!";

class StarsTest : public ChapterGameTest {
 protected:
  void SetUp() override {
    ChapterGameTest::SetUp();
    enter("cap2game3");
    holdLoads();
  }
  // `asked` questions, the first `good` of them answered well at once.
  NumberGame& played(int asked, int good) {
    // played(8, 3) answers questions 0 to 2 well and 3 to 7 wrongly. Each question gets a single
    // answer, so goodAnswerCount ends up equal to good.
    auto& game = add<NumberGame>();
    for (int q = 0; q < asked; ++q) {
      game.RegisterQuestion();
      game.RegisterAnswer(q, q < good);
    }
    return game;
  }
};

TEST_F(StarsTest, AnAnswerCountsWhenItIsTheFirstGoodOneOrANewWrongOne) {
  struct Step {
    int answer;
    bool good;
    bool counted;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int goodCount;
    std::vector<int> remembered;
  } const cases[] = {
      {"first good", {{1, true, true}, {1, true, false}}, 1, {}},
      {"wrong then good", {{2, false, true}, {1, true, false}}, 0, {2}},
      {"the same wrong twice", {{2, false, true}, {2, false, false}}, 0, {2}},
      {"good then wrong", {{1, true, true}, {3, false, true}, {4, false, true}, {3, false, false}}, 1, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& game = add<NumberGame>();
    game.RegisterQuestion();
    // A wrong answer uses up the chance of a point: in the second case the good answer after it
    // returns false and goodCount stays 0. Wrong answers after a good one are still new, so the
    // last case remembers 3 and 4 and refuses only the repeated 3.
    for (const Step& s : c.steps) EXPECT_EQ(game.RegisterAnswer(s.answer, s.good), s.counted) << s.answer;
    EXPECT_EQ(game.goodAnswerCount, c.goodCount);
    EXPECT_TRUE(game.answered);
    EXPECT_EQ(*game.badAnswers, c.remembered);
    // The third case consists of wrong answers alone, so this warning is also logged for a
    // repeated wrong answer.
    EXPECT_TRUE(logged(LogType::WARNING, NOT_COUNTED));
    clearConsole();
  }
}

TEST_F(StarsTest, WrongAnswersAreForgottenAtTheNextQuestionUnlessKept) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "forgotten");
    auto& game = add<NumberGame>();
    game.keepBadAnswers = keep;
    // Before any list exists the answer is false with a warning. A caller can't tell this from the
    // false for an answer already remembered.
    EXPECT_FALSE(game.IsUniqueBadAnswer(5));
    EXPECT_TRUE(logged(LogType::WARNING, NO_LIST));
    // An answer before the first question is refused, and it neither opens a question nor adds to
    // the count of questions.
    EXPECT_FALSE(game.RegisterAnswer(5, false));
    EXPECT_TRUE(logged(LogType::ERROR, NO_QUESTION));
    EXPECT_EQ(game.totalAskedQuestions, 0);

    game.RegisterQuestion();
    EXPECT_TRUE(game.RegisterAnswer(5, false));
    EXPECT_FALSE(game.IsUniqueBadAnswer(5));
    game.RegisterQuestion();
    EXPECT_FALSE(game.answered);
    EXPECT_EQ(game.totalAskedQuestions, 2);
    // Opening the second question empties the list, so 5 is new again; with keepBadAnswers it is
    // still known and gets refused. The answered flag is reset in both cases.
    EXPECT_EQ(game.IsUniqueBadAnswer(5), !keep);
    EXPECT_EQ(game.RegisterAnswer(5, false), !keep);
    clearConsole();
  }
}

TEST_F(StarsTest, TheGenericBaseRemembersEachWrongAnswerOnce) {
  auto& game = add<NumberBadAnswers>();
  // The list comes into being with the first RegisterBadAnswer or ResetBadAnswers. After the reset
  // below it is empty but present, so the same question then gets true.
  EXPECT_FALSE(game.IsUniqueBadAnswer(1));
  EXPECT_TRUE(logged(LogType::WARNING, NO_LIST));
  EXPECT_TRUE(game.RegisterBadAnswer(1));
  EXPECT_FALSE(game.RegisterBadAnswer(1));
  EXPECT_TRUE(game.RegisterBadAnswer(2));
  EXPECT_FALSE(game.IsUniqueBadAnswer(2));
  EXPECT_TRUE(game.IsUniqueBadAnswer(3));
  game.ResetBadAnswers();
  EXPECT_TRUE(game.IsUniqueBadAnswer(1));
  EXPECT_TRUE(game.badAnswers->empty());
}

TEST_F(StarsTest, TheShareOfFirstGoodAnswersBecomesTheLastScoreAndItsStars) {
  struct Case {
    int asked;
    int good;
    int lastScore;
    int stars;
  } const cases[] = {{8, 3, 38, 50}, {8, 8, 100, 100}, {8, 1, 12, 0}, {0, 0, 0, 0}, {6, 3, 50, 75}};
  // 3 of 8 is 37.5 percent and becomes 38, but 1 of 8 is 12.5 and becomes 12: a half goes to the
  // even neighbour. The getter turns 38 into 50 stars and 12 into 0. With no question asked the
  // score is 0 and nothing is divided by zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.good) + " of " + std::to_string(c.asked));
    enter("cap2game3");
    // No case expects -1, so even the expected 0 shows that die has written the score.
    StarsScoreHelper::LastScore = -1;
    played(c.asked, c.good).die();
    EXPECT_EQ(StarsScoreHelper::LastScore, c.lastScore);
    EXPECT_EQ(StarsScoreHelper::GetScore(), c.stars);
    EXPECT_TRUE(logged(LogType::LOG,
                       "GAME DONE WITH SCORE: " + std::to_string(c.stars) + " out of 100, should load outro screen"));
    EXPECT_EQ(navigator().sceneToLoad(), "Outro");
    EXPECT_EQ(GameControl::lastOutroCapIndex, 2);
    EXPECT_EQ(GameControl::lastOutroGameIndex, 3);
    finishLoad();
    clearConsole();
  }
}

TEST_F(StarsTest, MoreGoodAnswersThanQuestionsIsAnErrorAndNothingMore) {
  auto& game = add<NumberGame>();
  // The counts are set by hand because RegisterAnswer counts at most one good answer per question.
  // The game still becomes dead, but die stops before it writes the score or loads the outro, so
  // the 7 survives.
  game.goodAnswerCount = 3;
  game.totalAskedQuestions = 2;
  StarsScoreHelper::LastScore = 7;
  game.die();
  EXPECT_TRUE(game.gameIsDead);
  EXPECT_TRUE(logged(LogType::ERROR, "Correct answer count cannot be bigger than the number of questions asked!"));
  EXPECT_EQ(StarsScoreHelper::LastScore, 7);
  EXPECT_FALSE(navigator().isLoading());
}

TEST_F(StarsTest, DieWithAStateWarnsAndScoresAllTheSame) {
  // The state 0 has no effect on the result: four good answers out of four still score 100.
  played(4, 4).die(0);
  EXPECT_TRUE(logged(LogType::WARNING, "Use die() without int param isntead!"));
  EXPECT_EQ(StarsScoreHelper::LastScore, 100);
  EXPECT_EQ(navigator().sceneToLoad(), "Outro");
}

TEST_F(StarsTest, TheDefaultGetterStepsAtItsBoundsAndAnotherOneCanStandIn) {
  struct Case {
    int percent;
    int stars;
  } const cases[] = {{0, 0}, {16, 0}, {17, 50}, {49, 50}, {50, 75}, {82, 75}, {83, 100}, {100, 100}};
  // The pairs sit on both sides of each step: 17 is the first percentage worth 50 stars, 50 the
  // first worth 75 and 83 the first worth 100.
  DefaultStarsScoreGeter geter;
  for (const Case& c : cases) EXPECT_EQ(geter.GetScore(c.percent), c.stars) << c.percent;

  struct Doubled : VyrUtils::Interface::IStarsScoreGeter {
    int GetScore(int originalScore) override { return 2 * originalScore; }
  };
  StarsScoreHelper::LastScore = 40;
  EXPECT_EQ(StarsScoreHelper::GetScore(), 50);
  // LastScore stays at 40 while the getter changes, and the result moves from 50 to 80 and back.
  // The stars are thus worked out at each call and not stored.
  StarsScoreHelper::iGeter(std::make_shared<Doubled>());
  EXPECT_EQ(StarsScoreHelper::GetScore(), 80);
  StarsScoreHelper::ResetScoreGeter();
  EXPECT_EQ(StarsScoreHelper::GetScore(), 50);
  EXPECT_NE(dynamic_cast<DefaultStarsScoreGeter*>(&StarsScoreHelper::iGeter()), nullptr);
}

}  // namespace
