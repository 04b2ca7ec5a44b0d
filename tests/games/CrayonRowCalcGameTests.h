// The rounds, keys, checks and content errors of the crayon calculation games, played alike on
// each game's real scene. A game's test file gives its traits and instantiates these once:
//
//   using Game = ...;                 the game component
//   NAME, SCENE, WON, LOST            its type name, its scene, its won and lost outro movies
//   JUDGES_HIDDEN                     a check judges the number a hidden answer place holds
//   LOGS_GOOD                         a good answer is logged "GOOD!"
//   END_LINE_BEFORE_OUTRO             "END GAME!" is logged before the outro is filed
//   onlyOne(Game&), ONLY              generator ranges that allow one calculation, and its text
//   Probe                             laidOut(game) checks what is the game's own in a question;
//                                     answered(game) is told when a question is answered well
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Time.h"
#include "scenes/CrayonPieces.h"
#include "src/gamekit/NumberRange.h"
#include "src/visual/FadeScreen.h"
#include "tests/games/GamePlayTest.h"

namespace crayoncalc {

// Both ends alike, as the editor may set them; the range's constructor would refuse that.
inline void only(VyrUtils::GameUtil::NumberRange& range, int value) { range.nrMin = range.nrMax = value; }

// How many crayons of the row show, and every look they show.
inline std::pair<int, std::set<uint32_t>> shown(const scenes::CrayonPieces::CrayonRow& row) {
  int count = 0;
  std::set<uint32_t> looks;
  for (auto& crayon : row)
    if (crayon->sceneObject().activeInHierarchy()) {
      ++count;
      looks.insert(crayon->CurrentChildIndex());
    }
  return {count, looks};
}

template <class Traits>
class Play : public GamePlayTest<typename Traits::Game, Traits> {
 protected:
  using Game = typename Traits::Game;

  void key(int number) { this->click("Key" + std::to_string(number)); }
  void check() { this->click(scenes::CrayonPieces::CHECK_BUTTON); }
  static int result(const Game& game) { return game.Calc()->getResult(); }
  static int wrong(const Game& game) { return result(game) == 1 ? 2 : 1; }
  static int answer(const Game& game) { return game.resultTerm->currentNumber; }
  static bool blinkerShown(const Game& game) { return game._blinker->sceneObject().activeSelf(); }

  // Steps until `done` holds, at most four seconds; the time it came, or a negative one.
  double stepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 240; ++frame) {
      if (done()) return platform::Time::time();
      this->step();
    }
    return -1;
  }

  // The position of the first console entry with that text; past the end when there is none.
  size_t firstEntry(const std::string& text) const {
    size_t i = 0;
    while (i < this->console().size() && this->console()[i].message != text) ++i;
    return i;
  }
};

template <class Traits>
class Rounds : public Play<Traits> {};

TYPED_TEST_SUITE_P(Rounds);

TYPED_TEST_P(Rounds, ThreeTypedResultsWinOnTheRoundsCurtainTimeline) {
  using platform::LogType;
  using shell::NavigationEventParams;
  using VyrUtils::Visual::FadeScreen::FadeState;
  auto& game = this->play();
  typename TypeParam::Probe probe;
  std::set<std::string> calculations;
  std::set<int> looks;
  for (int question = 1; question <= 3; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick()) << "playable at once, no curtain before the first";
    ASSERT_TRUE(game.Calc());
    const auto& calc = *game.Calc();
    calculations.insert(calc.ToString());
    looks.insert(game.Look());
    EXPECT_TRUE(this->logged(LogType::LOG, calc.ToString()));
    EXPECT_EQ(game.firstTerm->currentNumber, calc.FirstTerm());
    EXPECT_EQ(game.secondTerm->currentNumber, calc.SecondTerm());
    const std::set<uint32_t> oneLook{static_cast<uint32_t>(game.Look())};
    EXPECT_EQ(shown(game.firstCrayonsArray), std::make_pair(calc.FirstTerm(), oneLook));
    probe.laidOut(game);
    EXPECT_EQ(shown(game.resultCrayonsArray).first, 0);
    EXPECT_FALSE(game.AnswerShown());
    EXPECT_TRUE(this->blinkerShown(game));

    this->fades.clear();
    this->key(this->result(game));
    this->step();
    EXPECT_FALSE(this->blinkerShown(game)) << "an answer is typed";
    this->check();
    EXPECT_FALSE(game.CanClick());
    EXPECT_EQ(this->playing("goodFX"), 1);
    EXPECT_EQ(this->logged(LogType::LOG, "GOOD!"), TypeParam::LOGS_GOOD) << "whether a good answer is logged";
    EXPECT_EQ(shown(game.resultCrayonsArray), std::make_pair(this->result(game), oneLook)) << "the result row fills";
    if (question == 3) break;

    probe.answered(game);
    const double starsDone = this->stepUntil([&] { return game.Asked() == question; });
    ASSERT_GT(starsDone, 0);
    const double open = this->stepUntil([&] { return game.CanClick(); });
    ASSERT_EQ(this->fades.size(), 4u);
    EXPECT_EQ(this->fades[1].first, FadeState::VISIBLE);
    EXPECT_NEAR(this->fades[1].second - starsDone, 0.7, 2 * TestFixture::FRAME_STEP);
    EXPECT_EQ(this->fades[3].first, FadeState::INVISIBLE);
    EXPECT_NEAR(open - starsDone, 1.9, 2 * TestFixture::FRAME_STEP);
    EXPECT_EQ(this->lives(), 3);
    this->step();
  }
  EXPECT_EQ(calculations.size(), 3u) << "no calculation comes twice";
  EXPECT_EQ(looks.size(), 3u) << "no look comes twice";
  EXPECT_TRUE(this->starts.empty()) << "the stars come first";
  ASSERT_GT(this->stepUntil([&] { return !this->starts.empty(); }), 0);
  EXPECT_TRUE(this->logged(LogType::LOG, "END GAME!"));
  EXPECT_EQ(this->firstEntry("END GAME!") < this->firstEntry("Loading:VideoPlayer"), TypeParam::END_LINE_BEFORE_OUTRO)
      << "where the end line comes against the outro's filing";
  ASSERT_TRUE(this->outroStarted(TypeParam::WON));
  this->advance(2);
  EXPECT_EQ(this->starts.size(), 1u);
}

TYPED_TEST_P(Rounds, WrongChecksDownToTheLastLifeLose) {
  using platform::LogType;
  auto& game = this->play();
  this->key(this->wrong(game));
  this->check();
  EXPECT_EQ(this->lives(), 2);
  EXPECT_EQ(this->playing("badFX"), 1);
  EXPECT_TRUE(this->logged(LogType::LOG, "BAD!"));
  EXPECT_FALSE(game.AnswerShown()) << "a wrong answer is cleared";
  EXPECT_EQ(this->answer(game), 0);
  this->advance(0.5);
  this->key(this->wrong(game));
  this->check();
  EXPECT_EQ(this->lives(), 1);
  this->advance(0.5);
  // Where the hidden 0 is judged, it is wrong.
  if (!TypeParam::JUDGES_HIDDEN) this->key(this->wrong(game));
  this->check();
  EXPECT_EQ(this->lives(), 0);
  EXPECT_EQ(this->playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game.CanClick());
  ASSERT_TRUE(this->outroStarted(TypeParam::LOST));
  this->key(this->result(game));
  this->check();
  EXPECT_EQ(this->starts.size(), 1u) << "nothing after the end";
}

TYPED_TEST_P(Rounds, KeysAndCheckAreIgnoredDuringTheStarsAndTheCurtain) {
  auto& game = this->play();
  this->key(this->result(game));
  this->check();
  const std::string first = game.Calc()->ToString();
  // Every few frames until the curtain has cleared, a key and a check that would cost a life.
  int frame = 0;
  const double open = this->stepUntil([&] {
    if (game.CanClick()) return true;
    if (++frame % 5 == 0) {
      this->key(this->wrong(game));
      if (game.CanClick()) return true;
      this->check();
    }
    return game.CanClick();
  });
  ASSERT_GT(open, 0);
  EXPECT_NE(game.Calc()->ToString(), first);
  EXPECT_EQ(this->lives(), 3);
  EXPECT_EQ(this->playing("badFX"), 0);
  EXPECT_FALSE(game.AnswerShown()) << "no key typed into the next question";
  EXPECT_EQ(shown(game.resultCrayonsArray).first, 0) << "the last result row is gone";
  EXPECT_EQ(shown(game.firstCrayonsArray).first, game.Calc()->FirstTerm()) << "no crayon of the last question stays";
  this->step();
  EXPECT_TRUE(this->blinkerShown(game)) << "once taps are back, the empty answer blinks";
}

TYPED_TEST_P(Rounds, TheBlinkerKeepsItsStateWhileTapsAreClosed) {
  auto& game = this->play();
  this->key(this->result(game));
  this->check();
  // Behind the curtain the next answer is hidden, yet the blinker waits for taps to reopen.
  ASSERT_GT(this->stepUntil([&] { return game.Asked() == 1; }), 0);
  this->advance(1.0);
  EXPECT_FALSE(game.CanClick());
  EXPECT_FALSE(game.AnswerShown());
  EXPECT_FALSE(this->blinkerShown(game));
}

TYPED_TEST_P(Rounds, WhenNoOtherCalculationCanBeDrawnTheGameEndsWonAfterTheFirst) {
  using platform::LogType;
  using Game = typename TypeParam::Game;
  auto& game = this->play([](Game& g) {
    TypeParam::onlyOne(g);
    g.toAsk = 2;
  });
  ASSERT_EQ(game.Calc()->ToString(), TypeParam::ONLY);
  this->key(this->result(game));
  this->check();
  ASSERT_GT(this->stepUntil([&] { return !this->starts.empty(); }), 0);
  EXPECT_TRUE(this->logged(LogType::ERROR, "MAX_GEN_ITTERATIONS reached, invalid config?"));
  EXPECT_FALSE(this->logged(LogType::LOG, "END GAME!")) << "no end line: the stars did not end it";
  EXPECT_EQ(this->filedMovie(), TypeParam::WON);
  EXPECT_EQ(game.Calc()->ToString(), TypeParam::ONLY) << "nothing of a next question was laid out";
  this->advance(2);
  EXPECT_FALSE(game.CanClick()) << "the curtain clears on an ended game";
  EXPECT_EQ(this->starts.size(), 1u);
}

TYPED_TEST_P(Rounds, MoreQuestionsThanLooksAreCutToTheLooksWithAWarning) {
  using platform::LogType;
  using Game = typename TypeParam::Game;
  auto& game = this->play([](Game& g) { g.toAsk = 7; });
  EXPECT_EQ(game.toAsk, scenes::CrayonPieces::LOOKS);
  EXPECT_TRUE(
      this->logged(LogType::WARNING, "toAsk 7 is more than the 4 questions this content can tell apart; asking 4"));
  std::set<int> looks;
  for (int question = 1; question <= game.toAsk; ++question) {
    ASSERT_TRUE(game.CanClick()) << question;
    looks.insert(game.Look());
    this->key(this->result(game));
    this->check();
    this->stepUntil([&] { return game.CanClick() || !this->starts.empty(); });
  }
  EXPECT_EQ(looks.size(), 4u);
  EXPECT_EQ(this->filedMovie(), TypeParam::WON);
}

TYPED_TEST_P(Rounds, ATermLongerThanItsRowShowsWhatFitsWithAnError) {
  using platform::LogType;
  using Game = typename TypeParam::Game;
  auto& game = this->play([](Game& g) {
    g.firstCrayonsArray.resize(2);
    g.simpleCalc->firstTermRange = {4, 5};
    only(g.simpleCalc->secondTermRange, 3);
  });
  EXPECT_EQ(shown(game.firstCrayonsArray).first, 2);
  EXPECT_TRUE(this->logged(
      LogType::ERROR, "A row of 2 crayons cannot show " + std::to_string(game.Calc()->FirstTerm()) + "; showing 2"));
  typename TypeParam::Probe().laidOut(game);
  this->key(this->result(game));
  this->check();
  EXPECT_FALSE(game.CanClick()) << "the question still plays";
}

REGISTER_TYPED_TEST_SUITE_P(Rounds, ThreeTypedResultsWinOnTheRoundsCurtainTimeline, WrongChecksDownToTheLastLifeLose,
                            KeysAndCheckAreIgnoredDuringTheStarsAndTheCurtain,
                            TheBlinkerKeepsItsStateWhileTapsAreClosed,
                            WhenNoOtherCalculationCanBeDrawnTheGameEndsWonAfterTheFirst,
                            MoreQuestionsThanLooksAreCutToTheLooksWithAWarning,
                            ATermLongerThanItsRowShowsWhatFitsWithAnError);

// Lives and wrong sounds after a row's taps.
struct Outcome {
  int lives;
  int wrongSounds;
};

// One row of the keypad's and the check's rules: taps from a fresh first question, then what the
// answer place shows. In `taps` a number is its key, "w" a wrong number's key, "D" delete and "C"
// the check. Every result of the scenes is at least 1, so a judged 0 is wrong.
struct KeyRule {
  const char* name;
  const char* taps;
  bool answerShown;
  // The number the answer place holds: when shown, and also hidden in a game that judges it.
  int answer;
  Outcome ignoringHidden;
  Outcome judgingHidden;
  friend void PrintTo(const KeyRule& rule, std::ostream* os) { *os << rule.name; }
};

inline const std::vector<KeyRule> KEY_RULES{
    {"TheFirstKeyTypesOne", "1", true, 1, {3, 0}, {3, 0}},
    {"TheNinthKeyTypesNine", "9", true, 9, {3, 0}, {3, 0}},
    {"AnotherKeyReplacesTheAnswer", "2 5", true, 5, {3, 0}, {3, 0}},
    {"DeleteHidesTheAnswerAndHoldsZero", "3 D", false, 0, {3, 0}, {3, 0}},
    {"ACheckWithNothingTyped", "C", false, 0, {3, 0}, {2, 1}},
    {"ACheckAfterDelete", "w D C", false, 0, {3, 0}, {2, 1}},
    {"AWrongCheckClearsTheAnswer", "w C", false, 0, {2, 1}, {2, 1}},
    {"TheSameWrongNumberTwiceCostsTwoLives", "w C w C", false, 0, {1, 2}, {1, 2}},
    {"AKeyAfterAWrongCheckTypesAgain", "w C 4", true, 4, {2, 1}, {2, 1}},
};

inline std::string keyRuleName(const testing::TestParamInfo<KeyRule>& info) { return info.param.name; }

template <class Traits>
class Keys : public Play<Traits>, public testing::WithParamInterface<KeyRule> {
 protected:
  void theAnswerPlaceFollowsTheKeys() {
    const KeyRule& rule = this->GetParam();
    auto& game = this->play();
    std::istringstream taps(rule.taps);
    for (std::string tap; taps >> tap;) {
      if (tap == "D")
        this->click("KeyDelete");
      else if (tap == "C")
        this->check();
      else
        this->key(tap == "w" ? this->wrong(game) : std::stoi(tap));
    }
    this->step();
    EXPECT_EQ(game.AnswerShown(), rule.answerShown);
    EXPECT_EQ(this->blinkerShown(game), !rule.answerShown) << "the blinker marks exactly a missing answer";
    if (rule.answerShown || Traits::JUDGES_HIDDEN) {
      EXPECT_EQ(this->answer(game), rule.answer) << "the number the answer place holds";
    }
    const Outcome& outcome = Traits::JUDGES_HIDDEN ? rule.judgingHidden : rule.ignoringHidden;
    EXPECT_EQ(this->lives(), outcome.lives);
    EXPECT_EQ(this->playing("badFX"), outcome.wrongSounds);
    EXPECT_TRUE(game.CanClick());
  }
};

// Content that cannot give a first question: the game ends won at once, with the reason.
template <class Game>
struct BrokenContent {
  const char* name;
  std::function<void(Game&)> edit;
  std::string error;
  friend void PrintTo(const BrokenContent& content, std::ostream* os) { *os << content.name; }
};

// The broken content every such game refuses; a game adds its own pieces.
template <class Traits>
std::vector<BrokenContent<typename Traits::Game>> brokenContent() {
  using Game = typename Traits::Game;
  const std::string cannot = std::string(Traits::NAME) + " cannot play without its ";
  return {
      {"RefusedGenerator", [](Game& g) { g.simpleCalc->useAddition = g.simpleCalc->useSubstraction = false; },
       "Invalid configuration, no operations where selected!"},
      {"NoKeyboard", [](Game& g) { g.keyboard = {}; }, cannot + "keyboard"},
      {"NoCrayons", [](Game& g) { g.firstCrayonsArray.clear(); }, cannot + "firstCrayonsArray"},
  };
}

template <class Game>
std::string brokenContentName(const testing::TestParamInfo<BrokenContent<Game>>& info) {
  return info.param.name;
}

template <class Traits>
class Broken : public Play<Traits>, public testing::WithParamInterface<BrokenContent<typename Traits::Game>> {
 protected:
  void endsTheGameAtOnceWithItsError() {
    using platform::LogType;
    auto& game = this->play(this->GetParam().edit);
    EXPECT_TRUE(this->logged(LogType::ERROR, this->GetParam().error));
    EXPECT_FALSE(this->messages(LogType::WARNING).empty());
    EXPECT_FALSE(game.CanClick());
    EXPECT_TRUE(game.gameIsDead);
    EXPECT_EQ(this->filedMovie(), Traits::WON);
    this->key(1);
    this->check();
    EXPECT_TRUE(this->starts.empty()) << "nothing after the end";
  }
};

}  // namespace crayoncalc
