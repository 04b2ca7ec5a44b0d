/*
 * Plays the make-ten questions by clicking plus, minus and check, then reads the outcome back from
 * what the scene shows, plays and logs. The fixture turns child indexes and active flags into
 * numbers, so tests compare the lower number with 10 minus the upper one. A test opens the scene
 * with play, which can take a callback that edits the content first, then clicks and lets frames
 * pass for the stars, the curtain and the outro.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "scenes/Game4Content.h"
#include "src/visual/ObjectSequence.h"
#include "tests/games/GamePlayTest.h"

using Games::Game4::CastleMathGame;
using platform::Ref;
using scenes::Game4Content;

namespace {

class Game4 : public GamePlayTest<CastleMathGame, Game4Content> {
 protected:
  // Children count from 0 and the numbers from 1, so child 6 reads as 7.
  static int upper(const CastleMathGame& game) { return static_cast<int>(game.topNumber->CurrentChildIndex()) + 1; }
  // 0 while nothing is entered.
  static int lower(const CastleMathGame& game) {
    // An inactive number object means no entry, whatever child it holds, so the index counts only
    // while the object is active.
    return game.bottomNumber->sceneObject().activeSelf() ? static_cast<int>(game.bottomNumber->CurrentChildIndex()) + 1
                                                         : 0;
  }
  static int shownPieces(const std::vector<Ref<ObjectSequence>>& pieces) {
    int n = 0;
    for (auto& piece : pieces) n += piece && piece->sceneObject().activeSelf() ? 1 : 0;
    return n;
  }
  // The order in buttons matters to the helpers below: entry 0 is plus and entry 1 is minus.
  static bool plusShown(const CastleMathGame& game) { return game.buttons[0]->activeSelf(); }
  static bool minusShown(const CastleMathGame& game) { return game.buttons[1]->activeSelf(); }
  static bool checkShown(const CastleMathGame& game) { return game.checkButton->activeSelf(); }

  void plus(CastleMathGame& game) { click(*game.buttons[0]); }
  void minus(CastleMathGame& game) { click(*game.buttons[1]); }
  void check(CastleMathGame& game) { click(*game.checkButton); }
  // The number that makes ten, built with plus alone.
  void buildAnswer(CastleMathGame& game) {
    while (lower(game) < 10 - upper(game)) plus(game);
  }

  // Each laid-out question logs its pair with a plus sign between the numbers, so a growing count
  // tells that the next question is in place.
  size_t pairsLogged() const {
    size_t n = 0;
    for (auto& m : messages(LogType::LOG)) n += m.find(" + ") != std::string::npos ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(Game4, BuildingTheOtherNumberWithPlusAndCheckingWinsEveryQuestionWithTheCurtainBetween) {
  CastleMathGame& game = play();
  std::set<int> uppers;
  for (int question = 1; question <= 5; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick()) << "playable at once";
    EXPECT_FALSE(checkShown(game)) << "nothing entered, nothing to check";
    EXPECT_EQ(lower(game), 0);
    EXPECT_EQ(shownPieces(game.UpElementsShapes()), upper(game)) << "the upper number in pieces";
    EXPECT_EQ(shownPieces(game.BottomElementsShapes()), 0);
    EXPECT_TRUE(uppers.insert(upper(game)).second) << "no pair twice a game";

    buildAnswer(game);
    step();
    EXPECT_TRUE(checkShown(game));
    EXPECT_EQ(shownPieces(game.BottomElementsShapes()), 10 - upper(game));
    // Taken before the check, so that any higher count later belongs to the next question's
    // layout.
    const size_t layouts = pairsLogged();
    check(game);
    EXPECT_FALSE(game.CanClick());
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_EQ(playing("goodFX"), 1);
    auto burst = stars();
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->transform().position(), platform::Vec3{}) << "stars at the origin";
    step();
    EXPECT_FALSE(plusShown(game) || minusShown(game)) << "no buttons while clicks are off";
    // The fifth question is the last, so no next pair is laid out and no reopening follows that
    // could be timed.
    if (question == 5) break;

    // Stars done at d; black at d + 0.7 with the next pair laid out; clicks back at d + 1.9.
    std::optional<double> starsDone, laidOut, open;
    // Emptied here so that fades[1] is the moment this curtain turns black and not one from an
    // earlier question.
    fades.clear();
    // The loop has no step of its own: time moves on through the two clicks, which also show that
    // presses are ignored. The limit of 300 stops a game that never reopens, and the assertion
    // after the loop then fails.
    for (int frame = 0; frame < 300 && !open; ++frame) {
      check(game);
      plus(game);
      if (!starsDone && stars().empty()) starsDone = platform::Time::time();
      if (!laidOut && pairsLogged() > layouts) laidOut = platform::Time::time();
      if (game.CanClick()) open = platform::Time::time();
    }
    ASSERT_TRUE(starsDone && laidOut && open);
    ASSERT_EQ(fades.size(), 4u);
    EXPECT_EQ(fades[1].first, FadeState::VISIBLE);
    EXPECT_NEAR(*laidOut - *starsDone, 0.7, 3 * FRAME_STEP);
    EXPECT_NEAR(fades[1].second, *laidOut, FRAME_STEP / 2) << "laid out behind the black curtain";
    EXPECT_NEAR(*open - *starsDone, 1.9, 3 * FRAME_STEP);
    EXPECT_EQ(lives(), 3) << "taps through the celebration and the curtain are ignored";
    EXPECT_EQ(lower(game), 0);
    EXPECT_EQ(game.Asked(), question);
  }
  // Right after the last check the outro must not have begun; it comes within the two seconds that
  // follow.
  EXPECT_TRUE(starts.empty());
  advance(2);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o4g.mp4"));
}

TEST_F(Game4, AWrongCheckClearsTheLowerNumberAndCostsALifeAndTheLastOneLosesWithoutTheWrongSound) {
  CastleMathGame& game = play();
  const int top = upper(game);
  for (int life = 2; life >= 1; --life) {
    SCOPED_TRACE(life);
    plus(game);
    if (top == 9) plus(game);
    plus(game);
    ASSERT_NE(lower(game) + top, 10);
    check(game);
    EXPECT_EQ(lives(), life);
    EXPECT_EQ(playing("badFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
    EXPECT_TRUE(game.CanClick());
    step();
    EXPECT_EQ(upper(game), top) << "the same question";
    EXPECT_EQ(lower(game), 0);
    EXPECT_EQ(game.CurrentElementIndex(), -1);
    EXPECT_EQ(shownPieces(game.BottomElementsShapes()), 0);
    EXPECT_FALSE(checkShown(game)) << "no check until the next press";
    check(game);
    EXPECT_EQ(lives(), life) << "a hidden check cannot be pressed";
    advance(0.5);
  }
  plus(game);
  EXPECT_TRUE(checkShown(game)) << "the next press brings the check back";
  // With 9 on top one press would make ten, so a second press brings the sum to 11 and keeps the
  // check wrong.
  if (top == 9) plus(game);
  check(game);
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game.CanClick());
  ASSERT_TRUE(outroStarted("c4o4b.mp4"));
}

TEST_F(Game4, PlusAndMinusShowAsTheLowerNumberAllowsAndThePiecesFollowIt) {
  CastleMathGame& game = play();
  step();
  EXPECT_TRUE(plusShown(game));
  EXPECT_FALSE(minusShown(game)) << "nothing entered: plus only";
  plus(game);
  step();
  EXPECT_EQ(lower(game), 1) << "the first press reveals the 1";
  EXPECT_EQ(shownPieces(game.BottomElementsShapes()), 1);
  EXPECT_TRUE(plusShown(game));
  EXPECT_FALSE(minusShown(game)) << "at 1: plus only";
  for (int number = 2; number <= 9; ++number) {
    SCOPED_TRACE(number);
    plus(game);
    step();
    EXPECT_EQ(lower(game), number);
    EXPECT_EQ(shownPieces(game.BottomElementsShapes()), number);
    EXPECT_EQ(plusShown(game), number <= 8);
    EXPECT_TRUE(minusShown(game));
  }
  for (int number = 8; number >= 1; --number) {
    minus(game);
    step();
    EXPECT_EQ(lower(game), number);
    EXPECT_EQ(shownPieces(game.BottomElementsShapes()), number);
  }
  // Minus is gone at 1, so once a number is entered it cannot be taken back to nothing with minus.
  EXPECT_FALSE(minusShown(game)) << "back at 1: plus only";
  EXPECT_EQ(lives(), 3);
}

TEST_F(Game4, TheNinePairsComeOnceEachAndFiveAndFiveTakesFourMorePlusAfterTheFirst) {
  // Nine pairs make ten, from 1 + 9 to 9 + 1, so a request for 12 is cut to 9 and warned about.
  CastleMathGame& game = play([](CastleMathGame& g) { g.toAsk = 12; });
  EXPECT_EQ(game.toAsk, 9);
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 12"));
  std::set<int> uppers;
  for (int question = 1; question <= 9; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick());
    uppers.insert(upper(game));
    if (upper(game) == 5) {
      // The first press only reveals the 1, so four more are needed to reach 5.
      plus(game);
      for (int more = 0; more < 4; ++more) plus(game);
      EXPECT_EQ(lower(game), 5);
    } else {
      buildAnswer(game);
    }
    check(game);
    EXPECT_FALSE(game.CanClick()) << "good";
    // Three seconds outlast the stars and the 1.9 s of curtain, so the next question is open when
    // the loop returns; the last question has no curtain to wait for.
    advance(question < 9 ? 3.0 : 2.0);
  }
  EXPECT_EQ(uppers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(lives(), 3);
  EXPECT_EQ(filedMovie(), "c4o4g.mp4");
}

TEST_F(Game4, TheCharacterChoosesTheDesignAndTheSymbolsOfEveryPieceAndFlag) {
  // Every opening draws a new character; a few are enough to meet all four.
  std::set<uint32_t> seen;
  for (int opening = 0; opening < 40 && seen.size() < 4; ++opening) {
    CastleMathGame& game = play();
    const uint32_t who = game.character->CurrentChildIndex();
    seen.insert(who);
    SCOPED_TRACE(who);
    const int symbol = game.CurrentSimbol();
    EXPECT_EQ(who < 2, symbol < 2) << "the first two characters get the first two symbols";
    // Only character 2 takes the shield; the other three take the crown.
    const std::string design = who == 2 ? Game4Content::SHIELD_TEMPLATE : Game4Content::CROWN_TEMPLATE;
    EXPECT_THAT(game.Element1()->name(), testing::HasSubstr(design));
    EXPECT_THAT(game.Element2()->name(), testing::HasSubstr(design));
    ASSERT_EQ(game.UpElementsShapes().size(), 9u);
    ASSERT_EQ(game.BottomElementsShapes().size(), 9u);
    for (auto* pieces : {&game.UpElementsShapes(), &game.BottomElementsShapes()})
      for (auto& piece : *pieces) EXPECT_EQ(piece->CurrentChildIndex(), static_cast<uint32_t>(symbol));
    for (auto& flag : game.simbols) EXPECT_EQ(flag->CurrentChildIndex(), static_cast<uint32_t>(symbol));
  }
  EXPECT_EQ(seen, (std::set<uint32_t>{0, 1, 2, 3}));
}

TEST_F(Game4, ADesignWithTooFewPiecesIsReportedAndTheGameStillPlays) {
  CastleMathGame& game = play([](CastleMathGame& g) {
    // The drawn character decides between crown and shield, so both are replaced and the short
    // design is met whoever is drawn.
    g.crown = platform::Template{Game4Content::STARS_TEMPLATE};
    g.shield = g.crown;
  });
  EXPECT_TRUE(logged(LogType::ERROR, std::string("The element design ") + Game4Content::STARS_TEMPLATE + " has 0"));
  // The answer is built from the number shown, not from the pieces, so it works with no pieces at
  // all.
  buildAnswer(game);
  check(game);
  EXPECT_FALSE(game.CanClick()) << "still judged";
  EXPECT_EQ(lives(), 3);
}
