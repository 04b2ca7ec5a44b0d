/*
 * Plays the balance game by tapping: glasses go from the supply to the right pan until their
 * number suits the question's lean against the left pan, and then the count is checked. The
 * fixture's play() starts the game and notes the balance and the place of the check button, which
 * the other helpers need. Questions and left counts are drawn at random, so the tests work out a
 * right or wrong count from the current question and do not assume fixed numbers. Besides winning
 * and losing, they cover the draw of questions, the movement of the beam, and when glasses and
 * button react.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "scenes/Game12Content.h"
#include "tests/games/GamePlayTest.h"

using Games::Game12::Balance;
using Games::Game12::BalanceGlassCountGame;
using Games::Game12::QuestionType;
using scenes::Game12Content;

namespace {

class Game12 : public GamePlayTest<BalanceGlassCountGame, Game12Content> {
 protected:
  // From a good check to the next question open: the stars, then the curtain down and up.
  static constexpr double NEXT_QUESTION = 3.0;

  // Hides the base class's play() and adds what these tests need. The balance exists only once the
  // game is there, and the button's place is stored because the button is hidden while the right
  // pan is empty. One more frame then runs, as it does after each setRight().
  BalanceGlassCountGame& play(const std::function<void(BalanceGlassCountGame&)>& edit = {}) {
    GamePlayTest::play(edit);
    balance = game->balance.get();
    checkAt = game->checkButton->transform().position();
    step();
    return *game;
  }

  // The list is a snapshot: a tap changes which glasses are active, so callers ask for it again
  // after each tap.
  static std::vector<SceneObject*> activeOf(const std::vector<platform::Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> active;
    for (auto& o : objects)
      if (o->activeSelf()) active.push_back(o.get());
    return active;
  }
  int supply() const { return static_cast<int>(activeOf(game->glasses).size()); }
  int left() const { return balance->getLeftActivedGlasses(); }
  int right() const { return balance->getRightActivedGlasses(); }
  // find() passes over inactive objects, so no result here means that the button is hidden.
  bool checkShown() const { return SceneObject::find("CheckButton") != nullptr; }

  // Taps supply glasses onto the right pan, or pan glasses back, until it holds `count`.
  void setRight(int count) {
    // The pan is counted anew after every tap, so the loop ends only if taps take effect. Call it
    // while the question is open and the pan has enough places.
    while (right() < count) {
      auto shown = activeOf(game->glasses);
      // Leaves setRight() at once when the supply runs out, since front() on an empty vector is
      // undefined.
      ASSERT_FALSE(shown.empty());
      click(*shown.front());
    }
    while (right() > count) click(*activeOf(balance->rightGlasses).back());
    // Runs a frame so that the check button can follow the new number of glasses before a test
    // looks at it or taps it.
    step();
  }
  // Clicks the stored place and not the object, so it can also try the button while it is hidden.
  void check() { clickAt(checkAt); }

  // Gives the answer nearest to the left count: with 4 on the left that is 5 for a right lean, 3
  // for a left lean and 4 for balance. For the left counts the game draws, the answer lies between
  // 3 and 6, which the supply can always make.
  static int fitting(QuestionType type, int left) {
    switch (type) {
      case QuestionType::ANGLE_RIGHT: return left + 1;
      case QuestionType::ANGLE_LEFT: return left - 1;
      case QuestionType::EQUILIBRIUM: break;
    }
    return left;
  }
  // The right counts the supply can make that do not answer the question.
  std::vector<int> wrongCounts() const {
    std::vector<int> counts;
    // Starts at 1 because an empty right pan cannot be checked. For a left lean over 6 glasses, 1
    // to 5 all fit and only 6 is wrong.
    for (int n = 1; n <= Game12Content::SUPPLY; ++n)
      if (!Balance::fits(game->CurrentQuestion(), left(), n)) counts.push_back(n);
    return counts;
  }

  // Null until play() has run.
  Balance* balance = nullptr;
  platform::Vec3 checkAt;
};

}  // namespace

TEST_F(Game12, MovingGlassesToFitAndCheckingThreeTimesWins) {
  play();
  EXPECT_EQ(game->toAsk, 3);
  for (int question = 1; question <= 3; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game->CanClick());
    const QuestionType type = game->CurrentQuestion();
    EXPECT_GE(left(), 4);
    // A right lean needs more glasses on the right than on the left, so 5 is the most the left may
    // hold with 6 in the supply.
    EXPECT_LE(left(), type == QuestionType::ANGLE_RIGHT ? 5 : 6);
    EXPECT_EQ(right(), 0) << "each question starts with an empty right pan";
    EXPECT_EQ(supply(), Game12Content::SUPPLY) << "and a full supply";
    const int want = fitting(type, left());
    // One too many first where the supply allows, then one taken back.
    setRight(std::min(want + 1, Game12Content::SUPPLY));
    setRight(want);
    EXPECT_EQ(balance->rightMass, want);
    EXPECT_EQ(supply(), Game12Content::SUPPLY - want);
    EXPECT_TRUE(balance->balanced);
    check();
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_THAT(messages(LogType::LOG), testing::Contains("GOOD"));
    EXPECT_FALSE(game->CanClick());
    // The balance has its own switch for taps, and a good check must close both.
    EXPECT_FALSE(balance->canClick);
    if (question < 3) {
      advance(NEXT_QUESTION);
      EXPECT_EQ(game->Asked(), question);
    }
  }
  // The movie must not start together with the last good check; it follows within the next second.
  EXPECT_TRUE(starts.empty());
  advance(1.0);
  EXPECT_THAT(messages(LogType::LOG), testing::Contains("END GAME!"));
  ASSERT_TRUE(outroStarted("c4o12g.mp4"));
  EXPECT_EQ(lives(), 3);
}

// Loses all lives with wrong counts. Because a count that was already checked costs nothing the
// second time, every life needs a wrong count that is new to its question.
TEST_F(Game12, WrongChecksDownToTheLastLifeLoseAndTheSameCountTwiceCostsOneLife) {
  play();
  // Three different wrong counts are not always there in one question (a left-leaning beam over
  // six glasses has only six wrong): a question that runs out of them is answered and left.
  std::set<int> wrongTried;
  int question = game->Asked();
  // The loop is sure to end before the questions run out. Every question has at least one wrong
  // count and is left only when those are used up, so the three lives are gone by the third
  // question at the latest.
  while (lives() > 0) {
    // The game forgets checked counts with each new question, so the list of tried ones starts
    // again as well.
    if (game->Asked() != question) {
      question = game->Asked();
      wrongTried.clear();
    }
    std::vector<int> wrong;
    for (int n : wrongCounts())
      if (!wrongTried.count(n)) wrong.push_back(n);
    if (wrong.empty()) {
      setRight(fitting(game->CurrentQuestion(), left()));
      check();
      ASSERT_EQ(playing("goodFX"), 1);
      advance(NEXT_QUESTION);
      continue;
    }
    const int livesBefore = lives();
    setRight(wrong.front());
    wrongTried.insert(wrong.front());
    check();
    ASSERT_EQ(lives(), livesBefore - 1);
    if (lives() == 0) break;
    EXPECT_EQ(playing("badFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
    check();
    EXPECT_EQ(lives(), livesBefore - 1) << "the same wrong count checked again costs nothing";
    EXPECT_TRUE(game->CanClick());
    // Gives the wrong sound time to end, so that the next check's count of playing sounds is its
    // own.
    advance(0.5);
  }
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o12b.mp4"));
}

// Nine questions make three full groups. All three types must appear in questions 1 to 3, 4 to 6
// and 7 to 9, while a type may repeat across the border of two groups.
TEST_F(Game12, EachTypeComesOncePerThreeQuestions) {
  play([](BalanceGlassCountGame& g) { g.toAsk = 9; });
  std::vector<QuestionType> types;
  for (int question = 0; question < 9; ++question) {
    types.push_back(game->CurrentQuestion());
    setRight(fitting(game->CurrentQuestion(), left()));
    check();
    advance(NEXT_QUESTION);
  }
  for (int first = 0; first < 9; first += 3) {
    std::set<QuestionType> three(types.begin() + first, types.begin() + first + 3);
    EXPECT_EQ(three.size(), 3u) << "questions " << first + 1 << " to " << first + 3;
  }
  EXPECT_EQ(filedMovie(), "c4o12g.mp4");
}

TEST_F(Game12, LeftCountsAreFourOrFiveForARightLeanAndFourToSixOtherwise) {
  for (auto [type, expected] : {std::pair{QuestionType::ANGLE_RIGHT, std::set<int>{4, 5}},
                                std::pair{QuestionType::ANGLE_LEFT, std::set<int>{4, 5, 6}},
                                std::pair{QuestionType::EQUILIBRIUM, std::set<int>{4, 5, 6}}}) {
    std::set<int> drawn;
    // With evenly drawn numbers, 200 draws miss one of at most three values with practically no
    // chance, so the set can be compared exactly.
    for (int i = 0; i < 200; ++i) drawn.insert(BalanceGlassCountGame::drawLeftCount(type));
    EXPECT_EQ(drawn, expected) << static_cast<int>(type);
  }
}

TEST_F(Game12, TheBeamLeansAsAskedWhateverThePansHoldAndTheirGlassesFollowIt) {
  play();
  const float target = Balance::targetAngle(game->CurrentQuestion());
  // The beam covers a share of the remaining angle each frame and so only creeps up to its target.
  // After 5 s less than 1% of the way is left, about 0.05 degrees of 8, well within the tolerance.
  advance(5);
  EXPECT_NEAR(balance->balanceRb->rotation(), target, 0.5f);
  // Euler angles are read from 0 to 360, so a beam at -8 shows up as 352.
  EXPECT_NEAR(SceneObject::find("Beam")->transform().eulerAngles().z, target < 0 ? 360 + target : target, 0.5f);
  setRight(6);
  advance(2);
  EXPECT_NEAR(balance->balanceRb->rotation(), target, 0.5f) << "a full right pan changes nothing";

  // Leaning right, the right pan's far glasses sink by more than half their height, and they are
  // still hit where they are drawn.
  balance->Configure(QuestionType::ANGLE_RIGHT);
  advance(5);
  ASSERT_NEAR(balance->balanceRb->rotation(), -8, 0.5f);
  // The last glass stands farthest from the pivot, where the lean moves it most.
  SceneObject& farGlass = *balance->rightGlasses.back();
  const float level = 1.0f + 0.1f + 1.17f;  // beam, pan and place heights
  // On a level beam the glass would stand at 2.27, so leaning it has to be below 1.87.
  EXPECT_LT(farGlass.transform().position().y, level - 0.4f);
  click(farGlass);
  EXPECT_EQ(right(), 5);
  EXPECT_FALSE(farGlass.activeSelf());
}

TEST_F(Game12, TheCheckButtonShowsOnlyWhileTheRightPanHoldsAGlass) {
  play();
  EXPECT_FALSE(checkShown());
  // Clicks the place where the button would be. Neither a life nor a sound may follow.
  check();
  EXPECT_EQ(lives(), 3) << "an empty right pan cannot be checked, whatever the question";
  EXPECT_THAT(playingOn("SFX"), testing::IsEmpty());
  setRight(1);
  EXPECT_TRUE(checkShown());
  setRight(0);
  EXPECT_FALSE(checkShown());
}

TEST_F(Game12, TheCheckButtonIsTappedOnItsRoundOutlineNotOnThePictureCorners) {
  play();
  setRight(game->CurrentQuestion() == QuestionType::ANGLE_RIGHT ? 1 : 6);  // a wrong count
  // This point is about 0.85 from the centre and must miss, while the next one, about 0.57 away,
  // must hit. The edge of the tap area lies between the two.
  clickAt(checkAt + platform::Vec3{0.6f, 0.6f, 0});
  EXPECT_EQ(lives(), 3);
  clickAt(checkAt + platform::Vec3{0.4f, 0.4f, 0});
  EXPECT_EQ(lives(), 2);
}

// Supply glasses are interchangeable. Returning a glass empties the tapped place on the pan and
// shows the first hidden supply glass again, whichever one had been moved there.
TEST_F(Game12, AReturnedGlassRestoresOneSupplyGlass) {
  play();
  click("Glass1");
  click("Glass2");
  EXPECT_EQ(supply(), 4);
  EXPECT_EQ(right(), 2);
  click("RightGlass1");
  EXPECT_EQ(supply(), 5);
  EXPECT_EQ(right(), 1);
  EXPECT_EQ(balance->rightMass, 1);
  EXPECT_TRUE(SceneObject::find("Glass1")) << "the first missing glass comes back";
  EXPECT_FALSE(SceneObject::find("Glass2"));
}

TEST_F(Game12, AGlassTappedOnAFullRightPanStaysInTheSupply) {
  // Takes one place off the right pan before the game starts, so it has 5 for the 6 supply
  // glasses.
  play([](BalanceGlassCountGame& g) { g.balance->rightGlasses.pop_back(); });
  EXPECT_TRUE(logged(LogType::ERROR, "The right pan has 5 places for 6 supply glasses"));
  // The sixth tap finds no free place and has to leave its glass alone. Hiding it anyway would
  // lose a glass: supply and pan together must stay at 6, as in 1 + 5 here and 2 + 4 after the
  // return.
  for (int i = 1; i <= 6; ++i) click("Glass" + std::to_string(i));
  EXPECT_EQ(right(), 5);
  EXPECT_EQ(balance->rightMass, 5);
  EXPECT_EQ(supply(), 1);
  EXPECT_TRUE(SceneObject::find("Glass6"));
  click("RightGlass5");
  EXPECT_EQ(supply(), 2) << "and the count adds up after a return";
  EXPECT_EQ(balance->rightMass, 4);
}

TEST_F(Game12, NothingMovesDuringTheStarsAndTheCurtain) {
  play();
  const int want = fitting(game->CurrentQuestion(), left());
  setRight(want);
  check();
  // Taps every supply glass place, the emptied ones too. None may move while the stars show.
  for (auto& glass : game->glasses) click(*glass);
  click(*balance->rightGlasses.front());
  check();
  EXPECT_EQ(right(), want);
  EXPECT_EQ(playing("goodFX"), 1);
  EXPECT_EQ(lives(), 3);
  advance(1.2);  // the curtain is black: the next question is laid out
  EXPECT_EQ(right(), 0);
  EXPECT_EQ(supply(), Game12Content::SUPPLY);
  EXPECT_FALSE(game->CanClick());
  click("Glass1");
  EXPECT_EQ(right(), 0) << "still closed while the curtain clears";
  // Completes the 3.0 s of NEXT_QUESTION together with the 1.2 s above.
  advance(1.8);
  EXPECT_TRUE(game->CanClick());
  EXPECT_TRUE(balance->canClick);
  click("Glass1");
  EXPECT_EQ(right(), 1);
  click("RightGlass1");
  EXPECT_EQ(right(), 0) << "the pan gives glasses back again";
}
