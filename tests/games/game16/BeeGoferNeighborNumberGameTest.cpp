/*
 * Plays the neighbour-number game by clicking figures and advancing a stepped clock, then checks
 * lives, sounds, logs, curtain fades and the closing movie. Figure 0 shows the number n of the
 * question and the figures after it show candidate answers, of which n - 1 and n + 1 have to be
 * found. The fixture's helpers look figures up by the number they show at that moment, so a result
 * from them holds for the open question. Setups handed to play() change the game before its first
 * question, which is how limits and broken scenes are tested.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game16Content.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"
#include "tests/games/GamePlayTest.h"

using Games::Game16::BeeGoferNeighborNumberGame;
using platform::Vec3;
using scenes::Game16Content;

namespace {

// Helpers for reaching figures by index or by shown number. Index 0 is the question's own figure,
// so the searches for answers begin at 1.
class Game16 : public GamePlayTest<BeeGoferNeighborNumberGame, Game16Content> {
 protected:
  // From the second find to the next question open: the stars, then the curtain down and up.
  static constexpr double NEXT_QUESTION = 3.2;

  Game16() { recordTransitions = false; }

  // Only `n` can be drawn.
  static std::function<void(BeeGoferNeighborNumberGame&)> only(int n) {
    // Blocks each number from MIN to MAX except n in the game's random rule. It has to be passed
    // to play() as the setup, so that the blocks are there before the first draw.
    return [n](BeeGoferNeighborNumberGame& g) {
      for (int other = BeeGoferNeighborNumberGame::MIN; other <= BeeGoferNeighborNumberGame::MAX; ++other)
        if (other != n) g.NumberRandom().randomRule->addBlock(other);
    };
  }

  // The number is the index of the display's current child. The cast to int matters to callers: in
  // unsigned arithmetic 3 - 5 would wrap round instead of giving -2.
  static int numberOf(const ObjectSequence& figure) {
    return static_cast<int>(BeeGoferNeighborNumberGame::NumberDisplay(figure)->CurrentChildIndex());
  }
  ObjectSequence& figure(size_t i) const { return *game->gofers[i]; }
  ObjectSequence& showing(int number) const {
    // Starts after figure 0, which shows n and is no answer. The first match is returned.
    for (size_t i = 1; i < game->gofers.size(); ++i)
      if (numberOf(figure(i)) == number) return figure(i);
    // A number that is not on show ends the test with an exception that names it, so callers can
    // use the reference unchecked.
    throw std::logic_error("no figure shows " + std::to_string(number));
  }
  // The answer figures that are not neighbours of n. With n = 5 and answers 4, 6, 2, 3 and 8, the
  // figures showing 2, 3 and 8 are returned. Figure 0 is not among them, though tapping it is
  // wrong too.
  std::vector<ObjectSequence*> distractors() const {
    std::vector<ObjectSequence*> out;
    const int n = game->CurrentNumber();
    for (size_t i = 1; i < game->gofers.size(); ++i)
      if (std::abs(numberOf(figure(i)) - n) != 1) out.push_back(&figure(i));
    return out;
  }
  void tap(const ObjectSequence& f) { click(f.sceneObject()); }
  // Both neighbours, n - 1 first.
  void findBoth() {
    // Read once, before the first tap, so that both taps aim at the neighbours of the same
    // question.
    const int n = game->CurrentNumber();
    tap(showing(n - 1));
    tap(showing(n + 1));
  }
};

}  // namespace

TEST_F(Game16, BothNeighboursOfEveryQuestionWinWithTheCurtainTimedFromTheStarsAtTheFirstFigure) {
  play();
  ASSERT_EQ(game->toAsk, 3);
  // Declared outside the loop because the callbacks subscribed below hold it by reference and run
  // later, while the clock advances.
  double starsDone = -1;
  for (int question = 1; question <= 3; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game->CanClick()) << "playable at once, no curtain before it";
    const int n = game->CurrentNumber();
    EXPECT_EQ(numberOf(figure(0)), n);
    EXPECT_EQ(figure(0).CurrentChildIndex(), 0u) << "figure 0 in its plain look";
    // Emptied for each question, so that entries 0 and 1 below are this question's black and
    // clear.
    fades.clear();
    tap(showing(n - 1));
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_TRUE(game->CanClick()) << "taps stay on after one find";
    // Two seconds give the first find's stars time to run out; a curtain wrongly tied to them
    // would show up in fades.
    advance(2.0);
    EXPECT_TRUE(fades.empty()) << "the stars of one find lead nowhere";
    tap(showing(n + 1));
    EXPECT_TRUE(logged(LogType::LOG, "MATCH DONE!"));
    EXPECT_FALSE(game->CanClick());
    // The stars at figure 0 are the ones the curtain waits for.
    starsDone = -1;
    // Runs after the second tap, when that tap's stars exist. Other star objects may be around, so
    // the ones wanted are picked by their position, within 0.001 of figure 0.
    for (auto* stars : platform::findObjectsOfType<ParticleSystemCleaner>())
      if ((stars->transform().position() - figure(0).transform().position()).length() < 1e-3f)
        stars->ParticleSystemDone.subscribe([&](events::ParticleSystemEvent&) { starsDone = platform::Time::time(); });
    // The last question is followed by the end of the game and not by a curtain, so the clock is
    // left alone and the check after the loop can still see that no movie has started.
    if (question < 3) {
      advance(NEXT_QUESTION);
      ASSERT_GT(starsDone, 0);
      ASSERT_EQ(fades.size(), 2u);
      EXPECT_EQ(fades[0].first, FadeState::VISIBLE);
      // Black is due 0.7 s after the stars end and clear 1.9 s after, which leaves 1.2 s between
      // them. Two frames of slack cover events that land on frame boundaries.
      EXPECT_NEAR(fades[0].second - starsDone, 0.7, 2 * FRAME_STEP);
      EXPECT_EQ(fades[1].first, FadeState::INVISIBLE);
      EXPECT_NEAR(fades[1].second - starsDone, 1.9, 2 * FRAME_STEP);
      // The next question is already open here, yet the count is 1 after the first round: the open
      // question is not included.
      EXPECT_EQ(game->Asked(), question);
    }
  }
  EXPECT_TRUE(starts.empty());
  advance(1.5);
  EXPECT_TRUE(logged(LogType::LOG, "GAME DONE!"));
  ASSERT_TRUE(outroStarted("c4o16g.mp4"));
  EXPECT_EQ(lives(), 3);
  EXPECT_TRUE(logged(LogType::WARNING, "Did not register answer")) << "the second find of a question";
}

TEST_F(Game16, WrongTapsLoseAndFigureZeroAndARepeatAreWrongOrSilent) {
  play();
  tap(figure(0));
  EXPECT_EQ(lives(), 2) << "n is not its own neighbour";
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  tap(figure(0));
  EXPECT_EQ(lives(), 2) << "a repeated wrong figure costs nothing";
  EXPECT_EQ(playing("badFX"), 1) << "and is silent";
  // Five answer figures less the two neighbours leave three. Only two are needed, as figure 0 has
  // already taken one of the three lives.
  auto wrong = distractors();
  ASSERT_EQ(wrong.size(), 3u);
  tap(*wrong[0]);
  EXPECT_EQ(lives(), 1);
  // Lets the earlier wrong sounds end, so that a count of 0 after the next tap means that tap
  // started none.
  advance(0.5);
  tap(*wrong[1]);
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o16b.mp4"));
  findBoth();
  EXPECT_EQ(game->Found(), 0) << "nothing after the end";
}

TEST_F(Game16, TheFiguresShowBothNeighboursAndThreeOthersOfTwoToEight) {
  // The expected extras are 2 to 8 without n and its neighbours. For n = 2 that leaves 4 to 8, and
  // for n = 8 it leaves 2 to 6; the neighbours themselves may fall outside the range, as 1 and 9
  // do.
  struct Case {
    int n;
    std::set<int> others;
  };
  for (const Case& c : {Case{2, {4, 5, 6, 7, 8}}, Case{8, {2, 3, 4, 5, 6}}, Case{5, {2, 3, 7, 8}}}) {
    SCOPED_TRACE(c.n);
    std::set<int> seen;
    // Repeated because each call draws three extras. If three of five are drawn evenly, a given
    // one is missed with chance 0.4 per call, so 60 calls missing it is practically impossible.
    for (int i = 0; i < 60; ++i) {
      auto numbers = BeeGoferNeighborNumberGame::AnswerNumbers(c.n);
      ASSERT_EQ(numbers.size(), 5u);
      ASSERT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 5u);
      EXPECT_THAT(numbers, testing::IsSupersetOf({c.n - 1, c.n + 1}));
      for (int x : numbers)
        if (x != c.n - 1 && x != c.n + 1) seen.insert(x);
    }
    EXPECT_EQ(seen, c.others);
  }
  // The two ends of the range, where one neighbour (1 or 9) can be an answer but not a question.
  for (int n : {2, 8}) {
    SCOPED_TRACE(n);
    play(only(n));
    EXPECT_EQ(numberOf(figure(0)), n);
    std::set<int> shown;
    for (size_t i = 1; i < 6; ++i) {
      shown.insert(numberOf(figure(i)));
      EXPECT_EQ(figure(i).CurrentChildIndex(), 1u) << "the answer look";
    }
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_TRUE(shown.count(n - 1) && shown.count(n + 1));
    for (int x : shown) EXPECT_TRUE(x == n - 1 || x == n + 1 || (x >= 2 && x <= 8 && std::abs(x - n) > 1)) << x;
  }
}

TEST_F(Game16, TheFoundFiguresMoveBesideNTheOthersShrinkAndAllReturnAtBlack) {
  play();
  const int n = game->CurrentNumber();
  // Both references are taken before any tap and kept, so the same figures can be followed through
  // the move and the return.
  ObjectSequence& lower = showing(n - 1);
  ObjectSequence& upper = showing(n + 1);
  std::vector<std::pair<ObjectSequence*, Vec3>> others;
  for (auto* o : distractors()) others.push_back({o, o->transform().position()});
  const Vec3 upperAt = upper.transform().position();

  tap(upper);
  EXPECT_EQ(upper.CurrentChildIndex(), 2u) << "found look";
  EXPECT_EQ(game->Found(), 1);
  tap(upper);
  EXPECT_EQ(game->Found(), 1) << "a found figure is inert";
  EXPECT_EQ(playing("goodFX"), 1);
  EXPECT_EQ(lives(), 3);
  tap(lower);
  // Starts as true so that the check for false further down also fails if the curtain never
  // reaches black.
  bool clickableAtBlack = true;
  std::vector<Vec3> scalesAtBlack;
  Vec3 upperAtBlack;
  // Samples the scene inside the event, at the moment of full black. By the time advance() returns
  // the curtain has cleared again and that moment is gone.
  game->Curtain()->FadeEvent.subscribe([&](FadeScreen&, FadeState s) {
    if (s != FadeState::VISIBLE) return;
    clickableAtBlack = game->CanClick();
    for (auto& [o, at] : others) scalesAtBlack.push_back(o->transform().localScale());
    upperAtBlack = upper.transform().position();
  });
  tap(*others[0].first);
  EXPECT_EQ(lives(), 3) << "taps are off after the second find";
  advance(0.5);
  // The places are fixed by number and not by the order of finding: n + 1 was tapped first here,
  // and n - 1 still goes to place 1.
  EXPECT_LT((lower.transform().position() - game->neighborPositions[1]->transform().position()).length(), 1e-3f)
      << "n - 1 to place 1";
  EXPECT_LT((upper.transform().position() - game->neighborPositions[0]->transform().position()).length(), 1e-3f)
      << "n + 1 to place 0";
  // Place 0 lies to the right of n, so the row reads in counting order.
  EXPECT_GT(game->neighborPositions[0]->transform().position().x, figure(0).transform().position().x);
  for (auto& [o, at] : others) EXPECT_EQ(o->transform().localScale(), Vec3(0, 0, 0)) << o->sceneObject().name();
  EXPECT_EQ(figure(0).transform().localScale(), Vec3(1, 1, 1));

  // Completes the NEXT_QUESTION span, half a second of which has already passed.
  advance(NEXT_QUESTION - 0.5);
  EXPECT_FALSE(clickableAtBlack) << "off until the curtain has cleared";
  EXPECT_TRUE(game->CanClick());
  for (const Vec3& s : scalesAtBlack) EXPECT_EQ(s, Vec3(1, 1, 1)) << "back at black";
  EXPECT_LT((upperAtBlack - upperAt).length(), 1e-3f);
  for (auto& [o, at] : others) EXPECT_LT((o->transform().position() - at).length(), 1e-3f);
}

TEST_F(Game16, MoreQuestionsThanNumbersAreCutToSevenEachNOnce) {
  // Nine questions cannot each have their own n, since only the seven numbers 2 to 8 can be drawn.
  play([](BeeGoferNeighborNumberGame& g) { g.toAsk = 9; });
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 9"));
  EXPECT_EQ(game->toAsk, 7);
  // A multiset keeps duplicates, so a number asked twice would break the comparison as surely as a
  // missing one.
  std::multiset<int> ns;
  for (int question = 0; question < 7; ++question) {
    ASSERT_TRUE(game->CanClick()) << question;
    ns.insert(game->CurrentNumber());
    findBoth();
    advance(NEXT_QUESTION);
  }
  EXPECT_EQ(ns, (std::multiset<int>{2, 3, 4, 5, 6, 7, 8}));
  ASSERT_TRUE(outroStarted("c4o16g.mp4"));
}

TEST_F(Game16, MissingFiguresDisplaysAndPlacesAreErrorsAndTheGameStillPlays) {
  // Six figures become five, and figure 4 then loses its number, which leaves figures 1 to 3 to
  // carry answers: both neighbours and one other.
  play([](BeeGoferNeighborNumberGame& g) {
    g.gofers.pop_back();
    // Figure 4's number display goes: it has its looks only.
    platform::destroyImmediate(&BeeGoferNeighborNumberGame::NumberDisplay(*g.gofers[4])->sceneObject());
    g.neighborPositions.pop_back();
  });
  EXPECT_TRUE(logged(LogType::ERROR, "needs 6 figures, it has 5"));
  EXPECT_TRUE(logged(LogType::ERROR, "Gofer4 has no number display"));
  EXPECT_TRUE(logged(LogType::ERROR, "neighbour places"));
  const int n = game->CurrentNumber();
  std::set<int> shown;
  // Stops before figure 4, whose number can no longer be read. With both neighbours on figures 1
  // to 3, showing() also returns before it gets that far.
  for (size_t i = 1; i < 4; ++i) shown.insert(numberOf(figure(i)));
  EXPECT_TRUE(shown.count(n - 1) && shown.count(n + 1)) << "both neighbours on the figures left";
  // Follows n - 1 because its place, index 1, is the one removed by the setup.
  const Vec3 at = showing(n - 1).transform().position();
  findBoth();
  EXPECT_TRUE(logged(LogType::LOG, "MATCH DONE!"));
  advance(0.5);
  EXPECT_EQ(showing(n - 1).transform().position(), at) << "no place to go to";
  advance(NEXT_QUESTION);
  EXPECT_TRUE(game->CanClick());
}

TEST_F(Game16, TooFewFiguresToAskEndTheGameWithAnError) {
  // Two figures are n and a single answer, which cannot hold both neighbours, so no question can
  // be laid out.
  play([](BeeGoferNeighborNumberGame& g) { g.gofers.resize(2); });
  EXPECT_TRUE(logged(LogType::ERROR, "Cannot lay out a question on 2 figures"));
  EXPECT_TRUE(game->gameIsDead);
  EXPECT_FALSE(game->CanClick());
  // The game closes with the same movie as a win, although nothing was played.
  EXPECT_EQ(filedMovie(), "c4o16g.mp4");
}
