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
#include "scenes/Game10Content.h"
#include "src/visual/FadeScreen.h"
#include "tests/support/SceneTest.h"

using Games::Game10::ObjectSubstractionCalcGame;
using platform::LogType;
using platform::SceneObject;
using scenes::Game10Content;
using shell::NavigationEventParams;
using VyrUtils::Visual::FadeScreen::FadeScreen;
using VyrUtils::Visual::FadeScreen::FadeState;

namespace {

// Both ends alike, as the editor may set them; the range's constructor would refuse that.
void only(VyrUtils::GameUtil::NumberRange& range, int value) { range.nrMin = range.nrMax = value; }

class Game10 : public SceneTest {
 protected:
  // The real scene, with `edit` applied to the game before it starts; the curtain's states are
  // recorded with their times.
  ObjectSubstractionCalcGame& play(const std::function<void(ObjectSubstractionCalcGame&)>& edit = {}) {
    auto& game = open<ObjectSubstractionCalcGame>(Game10Content::SCENE, edit);
    if (FadeScreen* curtain = game.Curtain())
      curtain->FadeEvent.subscribe([this](FadeScreen&, FadeState s) { fades.push_back({s, platform::Time::time()}); });
    return game;
  }

  void key(int number) { click("Key" + std::to_string(number)); }
  void check() { click(scenes::CrayonPieces::CHECK_BUTTON); }
  static int result(const ObjectSubstractionCalcGame& game) { return game.Calc()->getResult(); }
  static int wrong(const ObjectSubstractionCalcGame& game) { return result(game) == 1 ? 2 : 1; }
  static int answer(const ObjectSubstractionCalcGame& game) { return game.resultTerm->currentNumber; }
  static bool blinkerShown(const ObjectSubstractionCalcGame& game) { return game._blinker->sceneObject().activeSelf(); }

  // How many crayons of the row show, and every look they show.
  static std::pair<int, std::set<uint32_t>> shown(const ObjectSubstractionCalcGame::CrayonRow& row) {
    int count = 0;
    std::set<uint32_t> looks;
    for (auto& crayon : row)
      if (crayon->sceneObject().activeInHierarchy()) {
        ++count;
        looks.insert(crayon->CurrentChildIndex());
      }
    return {count, looks};
  }

  // The crayons of the first row that a line lies on, by index.
  static std::set<int> crossed(const ObjectSubstractionCalcGame& game) {
    std::set<int> indexes;
    for (auto& crossing : game.SpawnedLines()) {
      if (!crossing) continue;
      for (size_t i = 0; i < game.firstCrayonsArray.size(); ++i)
        if ((game.firstCrayonsArray[i]->transform().position() - crossing->transform().position()).length() < 1e-4f)
          indexes.insert(static_cast<int>(i));
    }
    return indexes;
  }
  static std::set<int> firstIndexes(int count) {
    std::set<int> indexes;
    for (int i = 0; i < count; ++i) indexes.insert(i);
    return indexes;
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

TEST_F(Game10, ThreeTypedResultsWinOnTheRoundsCurtainTimeline) {
  ObjectSubstractionCalcGame& game = play();
  std::set<std::string> calculations;
  std::set<int> looks;
  std::vector<platform::Ref<SceneObject>> lastLines;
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
    EXPECT_EQ(game.SpawnedLines().size(), static_cast<size_t>(calc.SecondTerm()));
    EXPECT_EQ(crossed(game), firstIndexes(calc.SecondTerm())) << "the first second-term crayons are crossed";
    EXPECT_EQ(shown(game.resultCrayonsArray).first, 0);
    for (auto& gone : lastLines) EXPECT_FALSE(gone) << "the last question's lines are gone";
    EXPECT_FALSE(game.AnswerShown());
    EXPECT_TRUE(blinkerShown(game));

    fades.clear();
    key(result(game));
    step();
    EXPECT_FALSE(blinkerShown(game)) << "an answer is typed";
    check();
    EXPECT_FALSE(game.CanClick());
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_FALSE(logged(LogType::LOG, "GOOD!")) << "this game logs no good answer";
    EXPECT_EQ(shown(game.resultCrayonsArray), std::make_pair(result(game), oneLook)) << "the result row fills";
    if (question == 3) break;

    lastLines = game.SpawnedLines();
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
  EXPECT_LT(firstEntry("END GAME!"), firstEntry("Loading:VideoPlayer"))
      << "the end line comes before the outro is filed";
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].type, NavigationEventParams::EventType::START);
  EXPECT_EQ(starts[0].targetType, NavigationEventParams::NavigationTargetType::MOVIE);
  EXPECT_EQ(filedMovie(), "c4o10g.mp4");
  advance(2);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Game10, WrongChecksDownToTheLastLifeLose) {
  ObjectSubstractionCalcGame& game = play();
  key(wrong(game));
  check();
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  EXPECT_FALSE(game.AnswerShown()) << "a wrong answer is cleared";
  EXPECT_EQ(answer(game), 0);
  advance(0.5);
  key(wrong(game));
  check();
  EXPECT_EQ(lives(), 1);
  advance(0.5);
  check();
  EXPECT_EQ(lives(), 0) << "the hidden 0 is judged, and wrong";
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game.CanClick());
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].targetType, NavigationEventParams::NavigationTargetType::MOVIE);
  EXPECT_EQ(filedMovie(), "c4o10b.mp4");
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
  int answer;
  int lives;
  int wrongSounds;
  friend void PrintTo(const Rule& rule, std::ostream* os) { *os << rule.name; }
};

class Game10Rules : public Game10, public testing::WithParamInterface<Rule> {};

TEST_P(Game10Rules, TheAnswerPlaceFollowsTheKeys) {
  const Rule& rule = GetParam();
  ObjectSubstractionCalcGame& game = play();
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
  EXPECT_EQ(answer(game), rule.answer) << "the number the answer place holds, shown or not";
  EXPECT_EQ(lives(), rule.lives);
  EXPECT_EQ(playing("badFX"), rule.wrongSounds);
  EXPECT_TRUE(game.CanClick());
}

// Every result of this scene is at least 1, so a judged 0 is wrong.
INSTANTIATE_TEST_SUITE_P(Keys, Game10Rules,
                         testing::Values(Rule{"TheFirstKeyTypesOne", "1", true, 1, 3, 0},
                                         Rule{"TheNinthKeyTypesNine", "9", true, 9, 3, 0},
                                         Rule{"AnotherKeyReplacesTheAnswer", "2 5", true, 5, 3, 0},
                                         Rule{"DeleteHidesTheAnswerAndHoldsZero", "3 D", false, 0, 3, 0},
                                         Rule{"ACheckWithNothingTypedJudgesZero", "C", false, 0, 2, 1},
                                         Rule{"ACheckAfterDeleteJudgesZero", "w D C", false, 0, 2, 1},
                                         Rule{"AWrongCheckClearsTheAnswer", "w C", false, 0, 2, 1},
                                         Rule{"TheSameWrongNumberTwiceCostsTwoLives", "w C w C", false, 0, 1, 2},
                                         Rule{"AKeyAfterAWrongCheckTypesAgain", "w C 4", true, 4, 2, 1}),
                         [](const testing::TestParamInfo<Rule>& info) { return info.param.name; });

TEST_F(Game10, AfterAGoodAnswerACheckBeforeTypingOnASameResultQuestionCostsALife) {
  // 4 − 1, 5 − 2 and 6 − 3: every question has the result 3.
  ObjectSubstractionCalcGame& game = play([](ObjectSubstractionCalcGame& g) {
    g.simpleCalc->firstTermRange = {4, 6};
    g.simpleCalc->secondTermRange = {1, 3};
    only(g.simpleCalc->resultRange, 3);
    g.toAsk = 2;
  });
  key(3);
  check();
  ASSERT_GT(stepUntil([&] { return game.CanClick(); }), 0);
  ASSERT_EQ(result(game), 3);
  EXPECT_EQ(answer(game), 0) << "the last good answer does not stay in the answer place";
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
  key(1);
  click("KeyDelete");
  check();
  EXPECT_FALSE(game.CanClick());
  EXPECT_EQ(lives(), 3);
  EXPECT_EQ(playing("goodFX"), 1);
  EXPECT_EQ(shown(game.resultCrayonsArray).first, 0);
  ASSERT_GT(stepUntil([&] { return !starts.empty(); }), 0);
  EXPECT_EQ(filedMovie(), "c4o10g.mp4");
}

TEST_F(Game10, KeysAndCheckAreIgnoredDuringTheStarsAndTheCurtain) {
  ObjectSubstractionCalcGame& game = play();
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
  EXPECT_EQ(shown(game.firstCrayonsArray).first, game.Calc()->FirstTerm()) << "no crayon of the last question stays";
  step();
  EXPECT_TRUE(blinkerShown(game)) << "once taps are back, the empty answer blinks";
}

TEST_F(Game10, WhenNoOtherSubtractionCanBeDrawnTheGameEndsWonAfterTheFirst) {
  ObjectSubstractionCalcGame& game = play([](ObjectSubstractionCalcGame& g) {
    only(g.simpleCalc->firstTermRange, 7);
    only(g.simpleCalc->secondTermRange, 3);
    g.toAsk = 2;
  });
  ASSERT_EQ(game.Calc()->ToString(), "7-3=4");
  key(4);
  check();
  ASSERT_GT(stepUntil([&] { return !starts.empty(); }), 0);
  EXPECT_TRUE(logged(LogType::ERROR, "MAX_GEN_ITTERATIONS reached, invalid config?"));
  EXPECT_FALSE(logged(LogType::LOG, "END GAME!")) << "no end line: the stars did not end it";
  EXPECT_EQ(filedMovie(), "c4o10g.mp4");
  EXPECT_EQ(game.Calc()->ToString(), "7-3=4") << "nothing of a next question was laid out";
  advance(2);
  EXPECT_FALSE(game.CanClick()) << "the curtain clears on an ended game";
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Game10, MoreQuestionsThanLooksAreCutToTheLooksWithAWarning) {
  ObjectSubstractionCalcGame& game = play([](ObjectSubstractionCalcGame& g) { g.toAsk = 7; });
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
  EXPECT_EQ(filedMovie(), "c4o10g.mp4");
}

TEST_F(Game10, ATermLongerThanItsRowShowsWhatFitsWithAnError) {
  ObjectSubstractionCalcGame& game = play([](ObjectSubstractionCalcGame& g) {
    g.firstCrayonsArray.resize(2);
    g.simpleCalc->firstTermRange = {4, 5};
    only(g.simpleCalc->secondTermRange, 3);
  });
  EXPECT_EQ(shown(game.firstCrayonsArray).first, 2);
  EXPECT_TRUE(logged(LogType::ERROR,
                     "A row of 2 crayons cannot show " + std::to_string(game.Calc()->FirstTerm()) + "; showing 2"));
  EXPECT_EQ(crossed(game), firstIndexes(2)) << "lines only on crayons that are there";
  key(result(game));
  check();
  EXPECT_FALSE(game.CanClick()) << "the question still plays";
}

// Content that cannot give a first question: the game ends won at once, with the reason.
struct BrokenContent {
  const char* name;
  std::function<void(ObjectSubstractionCalcGame&)> edit;
  const char* error;
  friend void PrintTo(const BrokenContent& content, std::ostream* os) { *os << content.name; }
};

class Game10BrokenContent : public Game10, public testing::WithParamInterface<BrokenContent> {};

TEST_P(Game10BrokenContent, EndsTheGameAtOnceWithItsError) {
  ObjectSubstractionCalcGame& game = play(GetParam().edit);
  EXPECT_TRUE(logged(LogType::ERROR, GetParam().error));
  EXPECT_FALSE(messages(LogType::WARNING).empty());
  EXPECT_FALSE(game.CanClick());
  EXPECT_TRUE(game.gameIsDead);
  EXPECT_EQ(filedMovie(), "c4o10g.mp4");
  key(1);
  check();
  EXPECT_TRUE(starts.empty()) << "nothing after the end";
}

INSTANTIATE_TEST_SUITE_P(
    Content, Game10BrokenContent,
    testing::Values(BrokenContent{"RefusedGenerator",
                                  [](ObjectSubstractionCalcGame& g) { g.simpleCalc->useSubstraction = false; },
                                  "Invalid configuration, no operations where selected!"},
                    BrokenContent{"NoLine", [](ObjectSubstractionCalcGame& g) { g.line = {}; },
                                  "ObjectSubstractionCalcGame cannot play without its line"},
                    BrokenContent{"NoCrayons", [](ObjectSubstractionCalcGame& g) { g.firstCrayonsArray.clear(); },
                                  "ObjectSubstractionCalcGame cannot play without its firstCrayonsArray"}),
    [](const testing::TestParamInfo<BrokenContent>& info) { return info.param.name; });
