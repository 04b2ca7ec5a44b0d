/*
 * Plays the row-of-bulbs game by tapping answer bulbs and checks flights, faces, lives, curtain
 * timing and the number rows. The fixture finds the gap being asked through the game's index into
 * its inactive bulbs, then looks for the shown answer bulb with the same number; the other shown
 * ones are wrong answers. A right tap sends its bulb to the gap, and after the flight either the
 * next gap is asked or the stars and curtain lead on to a new question. The last test calls the
 * number generator directly, without a scene.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game5Content.h"
#include "tests/games/GamePlayTest.h"

using Games::Game5::RoboLightBulb;
using Games::Game5::RoboNumberSortGame;
using platform::Vec3;
using scenes::Game5Content;

namespace {

class Game5 : public GamePlayTest<RoboNumberSortGame, Game5Content> {
 protected:
  // The answer bulbs' places before any flies are kept in `homes`.
  RoboNumberSortGame& play(const std::function<void(RoboNumberSortGame&)>& edit = {}) {
    // The base class must be named here, or the call would find this method again and never
    // return.
    auto& game = GamePlayTest::play(edit);
    for (auto& bulb : game.answerLightBulbs) homes[bulb.get()] = bulb->transform().position();
    return game;
  }

  static RoboLightBulb& gap(const RoboNumberSortGame& game) {
    // The index must point at a gap when this is called, since a negative one would become a huge
    // size_t.
    return *game.InactiveBulbs()[static_cast<size_t>(game.CurrentBlinkingBulb())];
  }
  // The shown answer bulb with `number`, or none.
  static RoboLightBulb* answerWith(const RoboNumberSortGame& game, int number) {
    // Bulbs that have flown into a gap are inactive and no longer count as an answer.
    for (auto& bulb : game.answerLightBulbs)
      if (bulb->sceneObject().activeSelf() && bulb->NumberShown() == number) return bulb.get();
    return nullptr;
  }
  // Needs the asked gap's number to be among the shown bulbs, since the pointer found is
  // dereferenced at once.
  static RoboLightBulb& right(const RoboNumberSortGame& game) { return *answerWith(game, gap(game).NumberShown()); }
  static std::vector<RoboLightBulb*> wrongs(const RoboNumberSortGame& game) {
    std::vector<RoboLightBulb*> out;
    for (auto& bulb : game.answerLightBulbs)
      if (bulb->sceneObject().activeSelf() && bulb.get() != &right(game)) out.push_back(bulb.get());
    return out;
  }
  void tap(RoboLightBulb& bulb) { click(bulb.sceneObject()); }
  static uint32_t face(const RoboNumberSortGame& game) { return game.robo->CurrentChildIndex(); }

  // Taps the right bulb and follows it: in flight, then gone at the gap, which lights 0.5 s after.
  void fillGap(RoboNumberSortGame& game) {
    // Both are looked up before the tap, because the game moves on to the next gap when this one
    // is filled and the lookups would then name other bulbs.
    RoboLightBulb& filled = gap(game);
    RoboLightBulb& answer = right(game);
    ASSERT_TRUE(filled.IsBlinking()) << "the gap asked blinks";
    tap(answer);
    EXPECT_FALSE(game.CanClick());
    EXPECT_EQ(face(game), 1u) << "happy";
    EXPECT_EQ(playing("goodFX"), 1);
    // The flight takes 0.5 s, so 0.4 s finds the bulb in the air and another 0.15 s, 0.55 in all,
    // finds it landed.
    advance(0.4);
    EXPECT_TRUE(answer.sceneObject().activeSelf()) << "still flying";
    EXPECT_TRUE(filled.IsHidden());
    advance(0.15);
    EXPECT_FALSE(answer.sceneObject().activeSelf()) << "gone when its flight ends";
    EXPECT_NEAR(answer.transform().position().x, filled.transform().position().x, 1e-4);
    EXPECT_NEAR(answer.transform().position().y, filled.transform().position().y, 1e-4);
    EXPECT_FALSE(filled.IsHidden()) << "the gap lights";
    EXPECT_FALSE(filled.IsBlinking());
    EXPECT_EQ(filled.DarkRenderer()->color().a, 1.0f);
    EXPECT_TRUE(filled.Number->sceneObject().activeSelf());
  }

  std::map<RoboLightBulb*, Vec3> homes;
};

}  // namespace

TEST_F(Game5, FillingEveryGapWinsWithOneGapTwiceAndThenTwoAndClicksOpenAtBlack) {
  RoboNumberSortGame& game = play();
  for (int question = 1; question <= 4; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick());
    const size_t gaps = question <= 2 ? 1 : 2;
    ASSERT_EQ(game.InactiveBulbs().size(), gaps);
    for (auto& bulb : game.answerLightBulbs) {
      EXPECT_TRUE(bulb->sceneObject().activeSelf());
      EXPECT_EQ(bulb->transform().position(), homes[bulb.get()]) << "back in place";
    }
    // With one gap the wrong numbers are all found lit in the row. With two gaps the second gap's
    // number is offered too, and it is still dark, so the check would fail.
    if (gaps == 1)
      for (RoboLightBulb* wrong : wrongs(game)) {
        bool inRow = false;
        for (auto& bulb : game.lightBulbs) inRow |= !bulb->IsHidden() && bulb->NumberShown() == wrong->NumberShown();
        EXPECT_TRUE(inRow) << wrong->NumberShown() << " is not a number the row shows";
      }
    for (size_t filled = 0; filled < gaps; ++filled) {
      fillGap(game);
      if (filled + 1 < gaps) {
        EXPECT_TRUE(game.CanClick()) << "the next gap is asked";
        EXPECT_TRUE(gap(game).IsBlinking());
      }
    }
    EXPECT_TRUE(logged(LogType::LOG, "Match done!"));
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->transform().position(), Vec3{});
    if (question == 4) break;

    // Cleared so that exactly two entries at reopening show that the curtain has not begun to
    // lift.
    fades.clear();
    std::optional<double> starsDone, open;
    for (int frame = 0; frame < 300 && !open; ++frame) {
      step();
      if (!starsDone && stars().empty()) starsDone = platform::Time::time();
      if (game.CanClick()) open = platform::Time::time();
    }
    ASSERT_TRUE(starsDone && open);
    ASSERT_EQ(fades.size(), 2u) << "open while the curtain is still black";
    EXPECT_EQ(fades[1].first, FadeState::VISIBLE);
    EXPECT_NEAR(*open, fades[1].second, FRAME_STEP / 2) << "laid out and open at black";
    EXPECT_NEAR(*open - *starsDone, 0.7, 3 * FRAME_STEP);
    EXPECT_EQ(face(game), 0u);
    advance(1.3);
  }
  EXPECT_EQ(lives(), 3);
  EXPECT_TRUE(starts.empty());
  advance(1.5);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o5g.mp4"));
}

TEST_F(Game5, WrongBulbsCostALifeOnceEachWithASecondOfSadFaceAndTheLastLoses) {
  RoboNumberSortGame& game = play();
  auto wrong = wrongs(game);
  ASSERT_EQ(wrong.size(), 2u);
  tap(*wrong[0]);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  EXPECT_EQ(face(game), 2u) << "sad";
  EXPECT_TRUE(game.CanClick());
  advance(0.5);
  tap(*wrong[0]);
  EXPECT_EQ(lives(), 2) << "the same wrong bulb again costs nothing";
  EXPECT_EQ(playing("badFX"), 0) << "and is silent";
  // That makes 1.1 s since the first wrong tap and only 0.6 s since the repeat, so the repeat did
  // not restart the sad second.
  advance(0.6);
  EXPECT_EQ(face(game), 0u) << "a second after the wrong answer";
  tap(*wrong[1]);
  EXPECT_EQ(lives(), 1);
  advance(0.6);
  EXPECT_EQ(face(game), 2u);
  advance(0.5);
  EXPECT_EQ(face(game), 0u);

  // The next question keeps no memory of this one's wrong bulbs.
  fillGap(game);
  advance(3);
  ASSERT_TRUE(game.CanClick());
  tap(*wrongs(game)[0]);
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game.CanClick());
  ASSERT_TRUE(outroStarted("c4o5b.mp4"));
}

TEST_F(Game5, WithTwoGapsTheSecondGapsNumberIsWrongWhileTheFirstBlinksAndRightAfter) {
  RoboNumberSortGame& game = play();
  // The first two questions have one gap each; the third is the first with two.
  for (int question = 0; question < 2; ++question) {
    fillGap(game);
    advance(3);
  }
  ASSERT_EQ(game.InactiveBulbs().size(), 2u);
  // The asked gap fades to half and back, again and again; the other stays dark and still.
  float lowest = 1, highestAfterLowest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    step();
    const float alpha = gap(game).DarkRenderer()->color().a;
    // A new low resets the high, so the full alpha before the dip does not pass for a return to
    // it.
    if (alpha < lowest) {
      lowest = alpha;
      highestAfterLowest = 0;
    }
    highestAfterLowest = std::max(highestAfterLowest, alpha);
    EXPECT_EQ(game.InactiveBulbs()[1]->DarkRenderer()->color().a, 1.0f);
  }
  EXPECT_NEAR(lowest, 0.5f, 0.05f);
  EXPECT_GT(highestAfterLowest, 0.95f);
  const int second = game.InactiveBulbs()[1]->NumberShown();
  RoboLightBulb* early = answerWith(game, second);
  ASSERT_TRUE(early) << "the second gap's number is offered";
  tap(*early);
  EXPECT_EQ(lives(), 2) << "but it is not the first gap's";
  fillGap(game);
  ASSERT_EQ(game.CurrentBlinkingBulb(), 1);
  EXPECT_TRUE(game.CanClick());
  // The bulb was judged wrong for the first gap, yet it counts as right for the second, so a wrong
  // mark must not outlive its gap.
  tap(*early);
  EXPECT_EQ(lives(), 2);
  EXPECT_FALSE(game.CanClick()) << "now it is the right one";
  EXPECT_EQ(face(game), 1u);
}

TEST_F(Game5, AnswerBulbsShortOfThreeAreReportedAndTheRightOneStillPlays) {
  // The right number must land on one of the two bulbs left, or fillGap would have nothing to tap.
  RoboNumberSortGame& game = play([](RoboNumberSortGame& g) { g.answerLightBulbs.pop_back(); });
  EXPECT_TRUE(logged(LogType::ERROR, "exactly 3 answer bulbs, not 2"));
  fillGap(game);
  EXPECT_EQ(lives(), 3);
}

TEST(Game5Numbers, AboveOneHalfTheRowCountsUpFromZeroToFourOtherwiseDownFromFiveToEight) {
  struct Case {
    float drawn;
    bool ascending;
  };
  // The boundary itself, 0.5, still counts down; only a draw above it counts up.
  for (const Case& c : {Case{0.0f, false}, Case{0.5f, false}, Case{0.5001f, true}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.drawn);
    std::set<int> startsSeen;
    // The draw fixes the direction but not the start, which varies from call to call, so many rows
    // are needed to see every start.
    for (int draw = 0; draw < 200; ++draw) {
      const auto row = RoboNumberSortGame::GenerateNumbers(c.drawn, Game5Content::ROW);
      ASSERT_EQ(row.size(), static_cast<size_t>(Game5Content::ROW));
      startsSeen.insert(row[0]);
      for (size_t i = 1; i < row.size(); ++i) ASSERT_EQ(row[i] - row[i - 1], c.ascending ? 1 : -1);
      EXPECT_GE(row.back(), 0) << "six bulbs never need a negative number";
      EXPECT_LE(row.back(), 9);
    }
    // These starts keep six numbers within 0 to 9: counting up from 4 ends at 9, and counting down
    // from 5 ends at 0.
    EXPECT_EQ(startsSeen, c.ascending ? (std::set<int>{0, 1, 2, 3, 4}) : (std::set<int>{5, 6, 7, 8}));
  }
}
