#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game8Content.h"
#include "src/visual/FadeScreen.h"
#include "tests/support/SceneTest.h"

using Games::Game8::CrayonsCalcGame;
using platform::LogType;
using scenes::Game8Content;
using shell::NavigationEventParams;
using VyrUtils::Visual::FadeScreen::FadeScreen;
using VyrUtils::Visual::FadeScreen::FadeState;

namespace {

class Game8 : public SceneTest {
 protected:
  // The real scene, with `edit` applied to the game before it starts; the curtain's states are
  // recorded with their times.
  CrayonsCalcGame& play(const std::function<void(CrayonsCalcGame&)>& edit = {}) {
    auto& game = open<CrayonsCalcGame>(Game8Content::SCENE, edit);
    if (FadeScreen* curtain = game.Curtain())
      curtain->FadeEvent.subscribe([this](FadeScreen&, FadeState s) { fades.push_back({s, platform::Time::time()}); });
    return game;
  }

  void key(int number) { click("Key" + std::to_string(number)); }
  void check() { click(scenes::CrayonPieces::CHECK_BUTTON); }
  static int result(const CrayonsCalcGame& game) { return game.Calc()->getResult(); }
  static int wrong(const CrayonsCalcGame& game) { return result(game) == 1 ? 2 : 1; }
  static int answer(const CrayonsCalcGame& game) { return game.resultTerm->currentNumber; }
  static bool blinkerShown(const CrayonsCalcGame& game) { return game._blinker->sceneObject().activeSelf(); }

  // How many crayons of the row show, and every look they show.
  static std::pair<int, std::set<uint32_t>> shown(const CrayonsCalcGame::CrayonRow& row) {
    int count = 0;
    std::set<uint32_t> looks;
    for (auto& crayon : row)
      if (crayon->sceneObject().activeInHierarchy()) {
        ++count;
        looks.insert(crayon->CurrentChildIndex());
      }
    return {count, looks};
  }

  // Steps until `done` holds, at most four seconds; the time it came, or a negative one.
  double stepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 240; ++frame) {
      if (done()) return platform::Time::time();
      step();
    }
    return -1;
  }

  // The position of the first console entry with that text; past the end when there is none.
  size_t firstEntry(const std::string& text) const {
    size_t i = 0;
    while (i < console().size() && console()[i].message != text) ++i;
    return i;
  }

  std::vector<std::pair<FadeState, double>> fades;
};

}  // namespace

TEST_F(Game8, ThreeTypedResultsWinOnTheRoundsCurtainTimeline) {
  CrayonsCalcGame& game = play();
  std::set<std::string> calculations;
  std::set<int> looks;
  for (int question = 1; question <= 3; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick()) << "playable at once, no curtain before the first";
    ASSERT_TRUE(game.Calc());
    const auto& calc = *game.Calc();
    calculations.insert(calc.ToString());
    looks.insert(game.Look());
    EXPECT_TRUE(logged(LogType::LOG, calc.ToString()));
    EXPECT_EQ(game.firstTerm->currentNumber, calc.FirstTerm());
    EXPECT_EQ(game.secondTerm->currentNumber, calc.SecondTerm());
    const std::set<uint32_t> oneLook{static_cast<uint32_t>(game.Look())};
    EXPECT_EQ(shown(game.firstCrayonsArray), std::make_pair(calc.FirstTerm(), oneLook));
    EXPECT_EQ(shown(game.secondCrayonsArray), std::make_pair(calc.SecondTerm(), oneLook));
    EXPECT_EQ(shown(game.resultCrayonsArray).first, 0);
    EXPECT_FALSE(game.AnswerShown());
    EXPECT_TRUE(blinkerShown(game));

    fades.clear();
    key(result(game));
    step();
    EXPECT_FALSE(blinkerShown(game)) << "an answer is typed";
    check();
    EXPECT_FALSE(game.CanClick());
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_EQ(shown(game.resultCrayonsArray), std::make_pair(result(game), oneLook)) << "the result row fills";
    if (question == 3) break;

    const double starsDone = stepUntil([&] { return game.Asked() == question; });
    ASSERT_GT(starsDone, 0);
    const double open = stepUntil([&] { return game.CanClick(); });
    ASSERT_EQ(fades.size(), 4u);
    EXPECT_EQ(fades[1].first, FadeState::VISIBLE);
    EXPECT_NEAR(fades[1].second - starsDone, 0.7, 2 * FRAME_STEP);
    EXPECT_EQ(fades[3].first, FadeState::INVISIBLE);
    EXPECT_NEAR(open - starsDone, 1.9, 2 * FRAME_STEP);
    EXPECT_EQ(lives(), 3);
    step();
  }
  EXPECT_EQ(calculations.size(), 3u) << "no calculation comes twice";
  EXPECT_EQ(looks.size(), 3u) << "no look comes twice";
  EXPECT_TRUE(starts.empty()) << "the stars come first";
  ASSERT_GT(stepUntil([&] { return !starts.empty(); }), 0);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  EXPECT_GT(firstEntry("END GAME!"), firstEntry("Loading:VideoPlayer"))
      << "the end line comes after the outro is filed";
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].type, NavigationEventParams::EventType::START);
  EXPECT_EQ(starts[0].targetType, NavigationEventParams::NavigationTargetType::MOVIE);
  EXPECT_EQ(filedMovie(), "c4o8g.mp4");
  advance(2);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Game8, WrongChecksDownToTheLastLifeLose) {
  CrayonsCalcGame& game = play();
  key(wrong(game));
  check();
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  EXPECT_FALSE(game.AnswerShown()) << "a wrong answer is cleared";
  advance(0.5);
  key(wrong(game));
  check();
  EXPECT_EQ(lives(), 1);
  advance(0.5);
  key(wrong(game));
  check();
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game.CanClick());
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].targetType, NavigationEventParams::NavigationTargetType::MOVIE);
  EXPECT_EQ(filedMovie(), "c4o8b.mp4");
  key(result(game));
  check();
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

// One row of the keypad's and the check's rules: taps from a fresh first question, then what the
// answer place shows. In `taps` a number is its key, "w" a wrong number's key, "D" delete and "C"
// the check.
struct Rule {
  const char* name;
  const char* taps;
  bool answerShown;
  int answer;  // when shown
  int lives;
  int wrongSounds;
  friend void PrintTo(const Rule& rule, std::ostream* os) { *os << rule.name; }
};

class Game8Rules : public Game8, public testing::WithParamInterface<Rule> {};

TEST_P(Game8Rules, TheAnswerPlaceFollowsTheKeys) {
  const Rule& rule = GetParam();
  CrayonsCalcGame& game = play();
  std::istringstream taps(rule.taps);
  for (std::string tap; taps >> tap;) {
    if (tap == "D")
      click("KeyDelete");
    else if (tap == "C")
      check();
    else
      key(tap == "w" ? wrong(game) : std::stoi(tap));
  }
  step();
  EXPECT_EQ(game.AnswerShown(), rule.answerShown);
  EXPECT_EQ(blinkerShown(game), !rule.answerShown) << "the blinker marks exactly a missing answer";
  if (rule.answerShown) {
    EXPECT_EQ(answer(game), rule.answer);
  }
  EXPECT_EQ(lives(), rule.lives);
  EXPECT_EQ(playing("badFX"), rule.wrongSounds);
  EXPECT_TRUE(game.CanClick());
}

INSTANTIATE_TEST_SUITE_P(Keys, Game8Rules,
                         testing::Values(Rule{"TheFirstKeyTypesOne", "1", true, 1, 3, 0},
                                         Rule{"TheNinthKeyTypesNine", "9", true, 9, 3, 0},
                                         Rule{"AnotherKeyReplacesTheAnswer", "2 5", true, 5, 3, 0},
                                         Rule{"DeleteHidesTheAnswer", "3 D", false, 0, 3, 0},
                                         Rule{"ACheckWithNothingTypedDoesNothing", "C", false, 0, 3, 0},
                                         Rule{"ACheckAfterDeleteDoesNothing", "w D C", false, 0, 3, 0},
                                         Rule{"AWrongCheckClearsTheAnswer", "w C", false, 0, 2, 1},
                                         Rule{"TheSameWrongNumberTwiceCostsTwoLives", "w C w C", false, 0, 1, 2},
                                         Rule{"AKeyAfterAWrongCheckTypesAgain", "w C 4", true, 4, 2, 1}),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

TEST_F(Game8, KeysAndCheckAreIgnoredDuringTheStarsAndTheCurtain) {
  CrayonsCalcGame& game = play();
  key(result(game));
  check();
  const std::string first = game.Calc()->ToString();
  // Every few frames until the curtain has cleared, a key and a check that would cost a life.
  int frame = 0;
  const double open = stepUntil([&] {
    if (game.CanClick()) return true;
    if (++frame % 5 == 0) {
      key(wrong(game));
      if (game.CanClick()) return true;
      check();
    }
    return game.CanClick();
  });
  ASSERT_GT(open, 0);
  EXPECT_NE(game.Calc()->ToString(), first);
  EXPECT_EQ(lives(), 3);
  EXPECT_EQ(playing("badFX"), 0);
  EXPECT_FALSE(game.AnswerShown()) << "no key typed into the next question";
  EXPECT_EQ(shown(game.resultCrayonsArray).first, 0) << "the last result row is gone";
  step();
  EXPECT_TRUE(blinkerShown(game)) << "once taps are back, the empty answer blinks";
}

TEST_F(Game8, TheBlinkerKeepsItsStateWhileTapsAreClosed) {
  CrayonsCalcGame& game = play();
  key(result(game));
  check();
  // Behind the curtain the next answer is hidden, yet the blinker waits for taps to reopen.
  ASSERT_GT(stepUntil([&] { return game.Asked() == 1; }), 0);
  advance(1.0);
  EXPECT_FALSE(game.CanClick());
  EXPECT_FALSE(game.AnswerShown());
  EXPECT_FALSE(blinkerShown(game));
}

TEST_F(Game8, WhenNoOtherSumCanBeDrawnTheGameEndsWonAfterTheFirst) {
  CrayonsCalcGame& game = play([](CrayonsCalcGame& g) {
    // The editor sets both ends alike; the constructor would refuse them.
    g.simpleCalc->firstTermRange.nrMin = g.simpleCalc->firstTermRange.nrMax = 2;
    g.simpleCalc->secondTermRange.nrMin = g.simpleCalc->secondTermRange.nrMax = 3;
    g.toAsk = 2;
  });
  ASSERT_EQ(game.Calc()->ToString(), "2+3=5");
  key(5);
  check();
  ASSERT_GT(stepUntil([&] { return !starts.empty(); }), 0);
  EXPECT_TRUE(logged(LogType::ERROR, "MAX_GEN_ITTERATIONS reached, invalid config?"));
  EXPECT_EQ(filedMovie(), "c4o8g.mp4");
  EXPECT_EQ(game.Calc()->ToString(), "2+3=5") << "nothing of a next question was laid out";
  advance(2);
  EXPECT_FALSE(game.CanClick()) << "the curtain clears on an ended game";
  EXPECT_EQ(starts.size(), 1u);
}

// Content that cannot give a first question: the game ends won at once, with the reason.
struct BrokenContent {
  const char* name;
  std::function<void(CrayonsCalcGame&)> edit;
  const char* error;
  friend void PrintTo(const BrokenContent& content, std::ostream* os) { *os << content.name; }
};

class Game8BrokenContent : public Game8, public testing::WithParamInterface<BrokenContent> {};

TEST_P(Game8BrokenContent, EndsTheGameAtOnceWithItsError) {
  CrayonsCalcGame& game = play(GetParam().edit);
  EXPECT_TRUE(logged(LogType::ERROR, GetParam().error));
  EXPECT_FALSE(messages(LogType::WARNING).empty());
  EXPECT_FALSE(game.CanClick());
  EXPECT_TRUE(game.gameIsDead);
  EXPECT_EQ(filedMovie(), "c4o8g.mp4");
  key(1);
  check();
  EXPECT_TRUE(starts.empty()) << "nothing after the end";
}

INSTANTIATE_TEST_SUITE_P(
    Content, Game8BrokenContent,
    testing::Values(BrokenContent{"RefusedGenerator", [](CrayonsCalcGame& g) { g.simpleCalc->useAddition = false; },
                                  "Invalid configuration, no operations where selected!"},
                    BrokenContent{"NoKeyboard", [](CrayonsCalcGame& g) { g.keyboard = {}; },
                                  "CrayonsCalcGame cannot play without its keyboard"},
                    BrokenContent{"NoCrayons", [](CrayonsCalcGame& g) { g.firstCrayonsArray.clear(); },
                                  "CrayonsCalcGame cannot play without its firstCrayonsArray"}),
    [](const testing::TestParamInfo<BrokenContent>& info) { return info.param.name; });

TEST_F(Game8, MoreQuestionsThanLooksAreCutToTheLooksWithAWarning) {
  CrayonsCalcGame& game = play([](CrayonsCalcGame& g) { g.toAsk = 7; });
  EXPECT_EQ(game.toAsk, scenes::CrayonPieces::LOOKS);
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 7 is more than the 4 questions this content can tell apart; asking 4"));
  std::set<int> looks;
  for (int question = 1; question <= game.toAsk; ++question) {
    ASSERT_TRUE(game.CanClick()) << question;
    looks.insert(game.Look());
    key(result(game));
    check();
    stepUntil([&] { return game.CanClick() || !starts.empty(); });
  }
  EXPECT_EQ(looks.size(), 4u);
  EXPECT_EQ(filedMovie(), "c4o8g.mp4");
}

TEST_F(Game8, ATermLongerThanItsRowShowsWhatFitsWithAnError) {
  CrayonsCalcGame& game = play([](CrayonsCalcGame& g) {
    g.firstCrayonsArray.resize(2);
    g.simpleCalc->firstTermRange = {4, 5};
  });
  EXPECT_EQ(shown(game.firstCrayonsArray).first, 2);
  EXPECT_TRUE(logged(LogType::ERROR,
                     "A row of 2 crayons cannot show " + std::to_string(game.Calc()->FirstTerm()) + "; showing 2"));
  key(result(game));
  check();
  EXPECT_FALSE(game.CanClick()) << "the question still plays";
}
