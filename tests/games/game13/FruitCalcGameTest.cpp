/*
 * Plays the fruit calculation game: a board shows an addition or a subtraction in digits and
 * fruits, and one of three number buttons has to be tapped as its result. The fixture reads the
 * open calculation from the current board and picks the right or wrong buttons from it, so the
 * random draws do not matter. Tests that need known numbers narrow the generators in the edit
 * given to play(), before the first question is laid out. They follow the buttons, the blinker and
 * the curtain from one question to the next, and check that boards without a usable calculation
 * end the game as won.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "scenes/Game13Content.h"
#include "tests/games/GamePlayTest.h"

using Games::Game13::AdditionCalc;
using Games::Game13::FruitCalc;
using Games::Game13::FruitCalcGame;
using Games::Game13::SubstractionCalc;
using platform::Ref;
using scenes::Game13Content;

namespace {

// The helpers work on the question that is open at the moment of the call, so a test that needs a
// button later keeps a reference to it from before the question changes.
class Game13 : public GamePlayTest<FruitCalcGame, Game13Content> {
 protected:
  // The height at which the buttons rest. Dropped buttons go to FruitCalcGame::DROP_Y and must be
  // back here for the next question.
  static constexpr float BUTTON_Y = -3.3f;
  // From a good answer to the next question open: the stars, then the curtain down and up.
  static constexpr double NEXT_QUESTION = 3.0;

  // Addition is the first board of the scene and subtraction the second. The cast is dereferenced
  // unchecked, so this order has to hold.
  AdditionCalc& addition() const { return *dynamic_cast<AdditionCalc*>(game->fruitCalcs[0].get()); }
  SubstractionCalc& subtraction() const { return *dynamic_cast<SubstractionCalc*>(game->fruitCalcs[1].get()); }
  FruitCalc& board() const { return *game->CurrentCalc(); }
  // Needs a question that was laid out: calc stays null on a board that never got a calculation.
  int result() const { return board().calc->getResult(); }

  // A button's current child index is the number it shows. Failing to find the result throws, as
  // there would be no button to return a reference to.
  ObjectSequence& goodButton() const {
    for (auto& b : game->AnswerButtons)
      if (static_cast<int>(b->CurrentChildIndex()) == result()) return *b;
    throw std::logic_error("no button shows the result");
  }
  std::vector<ObjectSequence*> wrongButtons() const {
    std::vector<ObjectSequence*> wrong;
    for (auto& b : game->AnswerButtons)
      if (static_cast<int>(b->CurrentChildIndex()) != result()) wrong.push_back(b.get());
    return wrong;
  }
  // Where the buttons stand when nothing has dropped them.
  void tap(const ObjectSequence& button) {
    // The column is read from the button but the height is fixed, so a tap on a button that has
    // dropped lands on the empty place it left.
    const float x = button.transform().position().x;
    clickAt({x, BUTTON_Y, 0});
  }

  // Counts the visible fruits of a group, which is how the boards show a number.
  static int shown(const std::vector<Ref<ObjectSequence>>& group) {
    return static_cast<int>(
        std::count_if(group.begin(), group.end(), [](auto& f) { return f->sceneObject().activeSelf(); }));
  }
  // The cross is the first child of the fruit picture now shown, so it has to be looked up through
  // the current child and not on the sequence itself.
  static bool crossed(const ObjectSequence& fruit) {
    return fruit.CurrentChild()->transform().child(0).sceneObject().activeSelf();
  }
  bool blinkerShown() const { return game->blinker->sceneObject().activeSelf(); }
  const ObjectSequence& resultDigit() const { return *board().resultTerm; }

  // Each board has only the one calculation given.
  static void only(MathUtil::SimpleCalcGenerator& g, int first, int second) {
    // Making both ends of a range equal leaves one possible number. With both terms fixed, the
    // board has exactly one calculation to hand out.
    g.firstTermRange.nrMin = g.firstTermRange.nrMax = first;
    g.secondTermRange.nrMin = g.secondTermRange.nrMax = second;
  }
};

}  // namespace

// Answers four questions correctly and checks at each one what appears, what leaves and what
// stays.
TEST_F(Game13, TappingFourResultsWins) {
  play();
  EXPECT_EQ(game->toAsk, 4);
  EXPECT_TRUE(blinkerShown()) << "the first question keeps the blinker as the scene has it";
  for (int question = 1; question <= 4; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game->CanClick());
    std::set<int> numbers;
    for (auto& b : game->AnswerButtons) numbers.insert(static_cast<int>(b->CurrentChildIndex()));
    // The set drops repeats, so a size of 3 means that all the buttons show different numbers.
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_TRUE(numbers.count(result()));
    EXPECT_FALSE(resultDigit().sceneObject().activeSelf()) << "the result waits for the answer";

    ObjectSequence& good = goodButton();
    // Collected before the tap, while these are still the buttons of the open question.
    const auto others = wrongButtons();
    tap(good);
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_FALSE(game->CanClick());
    EXPECT_TRUE(resultDigit().sceneObject().activeSelf());
    EXPECT_EQ(static_cast<int>(resultDigit().CurrentChildIndex()), result());
    // One of the two casts gives null, depending on the board that is open, and the other leads to
    // that board's own group of result fruits.
    auto* add = dynamic_cast<AdditionCalc*>(&board());
    auto* sub = dynamic_cast<SubstractionCalc*>(&board());
    EXPECT_EQ(add ? shown(add->resultFruits) : shown(sub->resultFruits), result()) << "the result in fruits";
    EXPECT_FALSE(blinkerShown());
    // Long enough for the two wrong buttons to finish dropping.
    advance(0.3);
    for (auto* other : others) EXPECT_FLOAT_EQ(other->transform().position().y, FruitCalcGame::DROP_Y);
    EXPECT_FLOAT_EQ(good.transform().position().y, BUTTON_Y) << "the good button stays";
    if (question < 4) {
      // The 0.3 s above are already part of the wait for the next question.
      advance(NEXT_QUESTION - 0.3);
      EXPECT_EQ(game->Asked(), question);
    }
  }
  EXPECT_TRUE(starts.empty());
  advance(1.0);
  ASSERT_TRUE(outroStarted("c4o13g.mp4"));
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  EXPECT_EQ(lives(), 3);
}

// A wrong button cannot be tapped twice, so the two wrong buttons cost at most two of the three
// lives and a third mistake needs another question.
TEST_F(Game13, AWrongButtonDropsAwaySoAQuestionCostsAtMostTwoLivesAndTheLastLifeLoses) {
  play();
  auto wrong = wrongButtons();
  tap(*wrong[0]);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  EXPECT_FALSE(resultDigit().sceneObject().activeSelf()) << "the wrong number is taken back";
  // No time has passed since the first tap, so the button still stands in its place; it must
  // already be dead to taps.
  tap(*wrong[0]);
  EXPECT_EQ(lives(), 2) << "tapped again while it leaves: nothing more";
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(game->CanClick());
  advance(0.3);
  EXPECT_FLOAT_EQ(wrong[0]->transform().position().y, FruitCalcGame::DROP_Y);
  tap(*wrong[0]);
  EXPECT_EQ(lives(), 2) << "gone from where it stood";
  tap(*wrong[1]);
  EXPECT_EQ(lives(), 1);
  tap(goodButton());
  EXPECT_EQ(playing("goodFX"), 1);
  advance(NEXT_QUESTION);
  for (auto& b : game->AnswerButtons) EXPECT_FLOAT_EQ(b->transform().position().y, BUTTON_Y) << "all back";

  // One life is left from the first question, so this single mistake ends the game.
  tap(*wrongButtons()[0]);
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o13b.mp4"));
  tap(goodButton());
  // The log of started movies must still hold just the losing one.
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

// The wrong numbers may be up to 2 away from the result but must stay from 1 to 9. At the edges
// this leaves little choice: for 1 they have to be 2 and 3, whereas for 5 they come from 3, 4, 6
// and 7.
TEST_F(Game13, TheTwoWrongNumbersLieWithinTwoOfTheResultInsideOneToNine) {
  struct Case {
    int result;
    std::set<int> possible;
  };
  for (const Case& c : {Case{1, {1, 2, 3}}, Case{9, {7, 8, 9}}, Case{5, {3, 4, 5, 6, 7}}, Case{2, {1, 2, 3, 4}},
                        Case{8, {6, 7, 8, 9}}}) {
    SCOPED_TRACE(c.result);
    std::set<int> seen;
    // One draw gives just three numbers. A hundred of them gather every number that can appear, so
    // the set can be compared exactly with the expected one.
    for (int i = 0; i < 100; ++i) {
      auto numbers = FruitCalcGame::AnswerNumbers(c.result);
      ASSERT_EQ(numbers.size(), 3u);
      ASSERT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 3u);
      ASSERT_EQ(std::count(numbers.begin(), numbers.end(), c.result), 1);
      seen.insert(numbers.begin(), numbers.end());
    }
    EXPECT_EQ(seen, c.possible);
  }
  // The neighbours just outside the range of the buttons are refused with an exception and not
  // moved to the nearest allowed result.
  for (int bad : {0, 10}) EXPECT_THROW(FruitCalcGame::AnswerNumbers(bad), std::invalid_argument) << bad;
}

TEST_F(Game13, TheBoardsComeInPairs) {
  play([](FruitCalcGame& g) { g.toAsk = 8; });
  std::vector<FruitCalc*> boards;
  for (int question = 0; question < 8; ++question) {
    boards.push_back(&board());
    tap(goodButton());
    advance(NEXT_QUESTION);
  }
  // Compares only within a pair: questions 1 and 2 use different boards, as do 3 and 4, but 2 and
  // 3 may share one.
  for (int first = 0; first < 8; first += 2)
    EXPECT_NE(boards[static_cast<size_t>(first)], boards[static_cast<size_t>(first) + 1]) << first;
  EXPECT_EQ(filedMovie(), "c4o13g.mp4");
}

TEST_F(Game13, SevenMinusThreeCrossesTheLastThreeAndAnAdditionShowsBothGroupsAndThePlus) {
  play([this](FruitCalcGame& g) {
    only(*g.fruitCalcs[0]->calcGenerator, 2, 3);
    only(*g.fruitCalcs[1]->calcGenerator, 7, 3);
  });
  // Two questions make one pair, so both boards are seen in whichever order they come, and the
  // branches below each run once.
  for (int question = 0; question < 2; ++question) {
    const auto& digits = board();
    EXPECT_EQ(digits.firstTerm->CurrentChildIndex(), digits.calc->FirstTerm());
    EXPECT_EQ(digits.secondTerm->CurrentChildIndex(), digits.calc->SecondTerm());
    SceneObject& plusSign = *digits.operators[0];
    SceneObject& minusSign = *digits.operators[1];
    if (&board() == &subtraction()) {
      SCOPED_TRACE("7-3");
      ASSERT_EQ(shown(subtraction().fruits), 7);
      // Seven fruits are shown and the last three are crossed out, at indexes 4 to 6. The four
      // left plain are the result of 7 - 3.
      for (int i = 0; i < 7; ++i) EXPECT_EQ(crossed(*subtraction().fruits[static_cast<size_t>(i)]), i >= 4) << i;
      EXPECT_TRUE(minusSign.activeSelf());
      EXPECT_FALSE(plusSign.activeSelf());
      // The board that is not in use must hide its fruits and its plus, or they would show through
      // the other one.
      EXPECT_EQ(shown(addition().leftTermFruits) + shown(addition().rightTermFruits), 0);
      EXPECT_FALSE(addition().plus->activeSelf());
    } else {
      SCOPED_TRACE("2+3");
      EXPECT_EQ(shown(addition().leftTermFruits), 2);
      EXPECT_EQ(shown(addition().rightTermFruits), 3);
      EXPECT_TRUE(addition().plus->activeSelf());
      EXPECT_TRUE(plusSign.activeSelf());
      EXPECT_FALSE(minusSign.activeSelf());
      EXPECT_EQ(shown(subtraction().fruits), 0);
      for (auto& f : addition().leftTermFruits) {
        // Hidden fruits are skipped, since only the visible ones need to show the fruit chosen for
        // the question.
        if (!f->sceneObject().activeSelf()) continue;
        EXPECT_EQ(static_cast<int>(f->CurrentChildIndex()), board().FruitIndex());
      }
    }
    EXPECT_EQ(shown(addition().resultFruits) + shown(subtraction().resultFruits), 0);
    tap(goodButton());
    advance(NEXT_QUESTION);
  }
}

// Each board is given a single calculation, so the first pair of questions uses both up and the
// third has nothing to ask. The player made no mistake, so the game ends with the winning movie.
TEST_F(Game13, ABoardOutOfCalculationsEndsTheGameWonWithAnError) {
  play([this](FruitCalcGame& g) {
    only(*g.fruitCalcs[0]->calcGenerator, 2, 3);
    only(*g.fruitCalcs[1]->calcGenerator, 7, 3);
  });
  for (int question = 0; question < 2; ++question) {
    tap(goodButton());
    advance(NEXT_QUESTION);
  }
  // The third question's board has handed out its only calculation.
  EXPECT_TRUE(logged(LogType::ERROR, "Cannot lay out another calculation"));
  EXPECT_FALSE(game->CanClick()) << "also once the curtain has cleared";
  ASSERT_TRUE(outroStarted("c4o13g.mp4"));
}

TEST_F(Game13, ARefusedGeneratorEndsTheGameWonAtItsFirstQuestion) {
  play([](FruitCalcGame& g) {
    for (auto& board : g.fruitCalcs) {
      // With both operations off the generator has nothing it could make, so already the first
      // question fails and no board gets a calculation.
      board->calcGenerator->useAddition = false;
      board->calcGenerator->useSubstraction = false;
    }
  });
  EXPECT_TRUE(logged(LogType::ERROR, "Cannot lay out another calculation"));
  EXPECT_TRUE(game->gameIsDead);
  EXPECT_FALSE(game->CanClick());
  EXPECT_EQ(filedMovie(), "c4o13g.mp4");
  for (auto& b : game->fruitCalcs) EXPECT_FALSE(b->calc);
}

TEST_F(Game13, ResultsBeyondTheButtonsAreNarrowedAndShortFruitGroupsShowWhatFits) {
  play([this](FruitCalcGame& g) {
    // A range of 0 to 12 reaches past both ends of what the buttons can show and has to come back
    // as 1 to 9.
    g.fruitCalcs[1]->calcGenerator->resultRange.nrMax = 12;
    g.fruitCalcs[1]->calcGenerator->resultRange.nrMin = 0;
    auto& add = *dynamic_cast<AdditionCalc*>(g.fruitCalcs[0].get());
    // Leaves room for 2 fruits where the first term is 4. The subtraction below is cut in the same
    // way, with 2 places for 9.
    add.leftTermFruits.resize(2);
    only(*add.calcGenerator, 4, 1);
    auto& sub = *dynamic_cast<SubstractionCalc*>(g.fruitCalcs[1].get());
    sub.fruits.resize(2);
    only(*sub.calcGenerator, 9, 8);
  });
  EXPECT_TRUE(logged(LogType::ERROR, "narrowed"));
  const auto& range = subtraction().calcGenerator->resultRange;
  EXPECT_EQ(range.nrMin, 1);
  EXPECT_EQ(range.nrMax, 9);
  EXPECT_TRUE(logged(LogType::ERROR, "holds 2 fruits"));
  // Either board may come first, so the check looks at the shortened group of the one that is
  // open.
  EXPECT_EQ(&board() == &addition() ? shown(addition().leftTermFruits) : shown(subtraction().fruits), 2);
  tap(goodButton());
  EXPECT_EQ(playing("goodFX"), 1) << "and the question can still be answered";
}

// Fixes the order of the return to play: buttons go back while the screen is black, and the
// blinker and the taps come only when the curtain has cleared.
TEST_F(Game13, AtBlackTheButtonsReturnAndWhenTheCurtainClearsTheBlinkerShows) {
  play();
  struct Seen {
    FadeState state;
    bool blinker;
    bool canClick;
    std::vector<float> buttonsY;
  };
  std::vector<Seen> seen;
  // Records the state inside the curtain's own event. Looking only after the wait would miss what
  // was true at black.
  game->Curtain()->FadeEvent.subscribe([&](FadeScreen&, FadeState s) {
    Seen now{s, blinkerShown(), game->CanClick(), {}};
    for (auto& b : game->AnswerButtons) now.buttonsY.push_back(b->transform().position().y);
    seen.push_back(now);
  });
  const auto wrong = wrongButtons();
  // The wrong tap drops one button and the good tap the other wrong one, so two buttons have to be
  // brought back at black.
  tap(*wrong[0]);
  tap(goodButton());
  advance(NEXT_QUESTION);
  std::vector<Seen> ends;
  // Leaves out the events sent during a transition. What remains is the fully black moment,
  // followed by the fully clear one.
  for (auto& s : seen)
    if (s.state != FadeState::IN_TRANSITION) ends.push_back(s);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0].state, FadeState::VISIBLE);
  EXPECT_THAT(ends[0].buttonsY, testing::Each(testing::FloatEq(BUTTON_Y))) << "every button is back at black";
  EXPECT_FALSE(ends[0].blinker) << "but the blinker waits";
  EXPECT_FALSE(ends[0].canClick);
  EXPECT_EQ(ends[1].state, FadeState::INVISIBLE);
  EXPECT_TRUE(ends[1].blinker);
  EXPECT_TRUE(ends[1].canClick);
}
