/*
 * Plays the egg game on its real scene: eggs are marked by tapping them, and the check button has
 * the marking judged. An exact marking opens the good eggs and leads to the next round behind the
 * curtain, while a wrong one costs a life and clears the marks. The fixture reads the eggs afresh
 * from the game on each call, because good eggs leave the list as they open and a new round brings
 * new ones. Parameterised suites cover the ways of marking and the mix of kinds.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game2Content.h"
#include "src/games/game02/DinoEgg.h"
#include "tests/games/GamePlayTest.h"

using Games::Game2::DinoEgg;
using Games::Game2::DinoEggGame;
using scenes::Game2Content;

namespace {

// Both arrays are indexed by the game's egg kind and must keep the same order: kind 1 is logged as
// "Litere" and spoken as "litere".
const std::array<const char*, 3> KIND_NAMES{"Cifre", "Litere", "Forme"};
const std::array<const char*, 3> REQUESTS{"cifre", "litere", "forme"};
const std::string BAD_LOG = "BAD....Has unselected good eggs!";

class Game2 : public GamePlayTest<DinoEggGame, Game2Content> {
 protected:
  // Skips empty entries, so an egg that has opened is no longer counted. The pointers are borrowed
  // from the game and should not be kept past the round.
  std::vector<DinoEgg*> eggs(bool good) const {
    std::vector<DinoEgg*> found;
    for (auto& egg : game->SpawnedEggs())
      if (egg && egg->isGoodEgg == good) found.push_back(egg.get());
    return found;
  }
  void tap(DinoEgg* egg) { click(egg->sceneObject()); }
  // Leaves the first leaveOut good eggs unmarked. With 1, all but one are tapped; with a number
  // beyond the good eggs, such as 99, the loop never starts and none are.
  void markGood(size_t leaveOut = 0) {
    auto good = eggs(true);
    for (size_t i = leaveOut; i < good.size(); ++i) tap(good[i]);
  }
  void check() { click("CheckButton"); }
  size_t marked() const {
    size_t n = 0;
    for (auto& egg : game->SpawnedEggs()) n += egg && egg->selected();
    return n;
  }
  int askingLogs() const { return logsWith("Asking for: "); }
};

TEST_F(Game2, ExactChecksWinEveryRoundWithTheEggsOpenedAndClearedBeforeTheCurtain) {
  play();
  std::set<int> kinds;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(game->CanClick());
    const int kind = game->CurrentSelectedEggType();
    kinds.insert(kind);
    EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(REQUESTS[static_cast<size_t>(kind)]));
    EXPECT_TRUE(logged(LogType::LOG, std::string("Asking for: ") + KIND_NAMES[static_cast<size_t>(kind)]));
    ASSERT_EQ(game->SpawnedEggs().size(), 8u);
    const int good = game->SpawnedGoodEggs();
    EXPECT_GE(good, 2);
    // The upper limit is exclusive, so a round has 2 or 3 good eggs.
    EXPECT_LT(good, 4);
    ASSERT_EQ(eggs(true).size(), static_cast<size_t>(good));

    markGood();
    fades.clear();
    const double checked = platform::Time::time();
    check();
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_FALSE(game->CanClick());
    // The first good egg has already opened and left the list. With 3 good eggs 2 marks remain,
    // and a tap let through here would make it 3.
    tap(eggs(false).front());
    EXPECT_EQ(marked(), static_cast<size_t>(good) - 1) << "taps while the eggs open are ignored";

    // Each good egg opens in turn, then a second's pause, another, and each place clears.
    advance(0.1 * good + 1.0 + 0.5);
    EXPECT_EQ(game->SpawnedOpenEggs().size(), static_cast<size_t>(good));
    EXPECT_TRUE(eggs(true).empty()) << "the good eggs became open eggs";
    EXPECT_EQ(eggs(false).size(), static_cast<size_t>(8 - good)) << "the others wait for the puffs";
    if (round == 3) break;

    // Seconds from the check to the curtain's start: 3 good eggs give 0.3 + 2.0 + 0.8 = 3.1.
    const double falls = 0.1 * good + 2.0 + 0.8;
    // One frame at most per wait of the two routines.
    const double late = (good + 12) * FRAME_STEP;
    // Subtracting the time already gone since the check aims at a fixed moment, just after black,
    // however far the earlier advance went.
    advance(falls + 0.7 + late - (platform::Time::time() - checked));
    ASSERT_GE(fades.size(), 2u);
    EXPECT_GE(fades[0].second - checked, falls - FRAME_STEP);
    EXPECT_LE(fades[0].second - checked, falls + late);
    EXPECT_EQ(fades[1].first, FadeState::VISIBLE);
    EXPECT_NEAR(fades[1].second - fades[0].second, 0.7, 2 * FRAME_STEP);
    EXPECT_TRUE(game->SpawnedOpenEggs().empty()) << "the open eggs go at black";
    EXPECT_EQ(game->SpawnedEggs().size(), 8u) << "the next round is laid out at black";
    EXPECT_NE(game->CurrentSelectedEggType(), kind);
    EXPECT_THAT(playingOn("VOICE"),
                testing::ElementsAre(REQUESTS[static_cast<size_t>(game->CurrentSelectedEggType())]));
    EXPECT_FALSE(game->CanClick());
    // Aims from the curtain's measured start instead, so lateness before the fall does not count
    // against the curtain's own 1.9 seconds.
    advance(fades[0].second + 1.9 + 2 * FRAME_STEP - platform::Time::time());
    ASSERT_EQ(fades.size(), 4u);
    EXPECT_EQ(fades[3].first, FadeState::INVISIBLE);
    EXPECT_NEAR(fades[3].second - fades[0].second, 1.9, 2 * FRAME_STEP);
    EXPECT_TRUE(game->CanClick());
    // Counts finished rounds: it is 1 once the second round can be played.
    EXPECT_EQ(game->currentRound, round);
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2})) << "each kind asked once";
  EXPECT_TRUE(starts.empty());
  advance(2.0);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o2g.mp4"));
  // The list was emptied just before the third check, so anything in it would be a curtain after
  // the last round.
  EXPECT_TRUE(fades.empty()) << "no curtain after the last round";
  EXPECT_THAT(messages(LogType::ERROR), testing::IsEmpty());
  EXPECT_THAT(messages(LogType::WARNING), testing::IsEmpty());
}

TEST_F(Game2, AKindWithoutItsSpokenRequestIsLoggedAndStillPlayed) {
  play([](DinoEggGame& g) { g.Clips.clear(); });
  EXPECT_TRUE(logged(LogType::ERROR, "No spoken request for egg kind"));
  EXPECT_THAT(playingOn("VOICE"), testing::IsEmpty());
  click("RelistenButton");
  EXPECT_THAT(playingOn("VOICE"), testing::IsEmpty());
  markGood();
  check();
  EXPECT_FALSE(game->CanClick()) << "the round is still played";
}

TEST_F(Game2, WrongChecksCostALifeEachAndTheLastLoses) {
  play();
  check();
  EXPECT_EQ(lives(), 2) << "nothing marked while good eggs lie there";
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, BAD_LOG));
  check();
  EXPECT_EQ(lives(), 1) << "the same wrong check again costs again";
  EXPECT_TRUE(game->CanClick());
  // Lets the two earlier wrong sounds run out before the last check, otherwise the count of 0
  // below would prove nothing.
  advance(0.5);
  markGood(1);
  check();
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o2b.mp4"));
  check();
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

// How a check is judged: which eggs are marked when the check button is tapped.
struct Marking {
  const char* name;
  // Passed to markGood; 99 stands for leaving out all of them.
  size_t goodLeftOut;
  size_t wrongMarked;
  // How often one wrong egg is marked and unmarked again, which must leave the verdict as it was.
  size_t wrongToggledTwice;
  bool good;
};
// GoogleTest finds this overload by its name and shows the case's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const Marking& m, std::ostream* os) { *os << m.name; }

class Game2Check : public Game2, public testing::WithParamInterface<Marking> {};

TEST_P(Game2Check, IsGoodOnlyWhenExactlyTheAskedKindIsMarked) {
  const Marking& m = GetParam();
  play();
  markGood(m.goodLeftOut);
  auto wrong = eggs(false);
  // Wrong eggs are marked from the front and toggled at the back, so the two loops stay on
  // different eggs. At least 5 of the 8 eggs are wrong ones, which keeps these indexes in range.
  for (size_t i = 0; i < m.wrongMarked; ++i) tap(wrong[i]);
  for (size_t i = 0; i < m.wrongToggledTwice; ++i) {
    tap(wrong.back());
    tap(wrong.back());
  }
  check();
  if (m.good) {
    EXPECT_FALSE(game->CanClick());
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_EQ(playing("badFX"), 0);
    EXPECT_EQ(game->SpawnedOpenEggs().size(), 1u) << "the first marked egg opens at once";
  } else {
    EXPECT_TRUE(game->CanClick());
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(playing("badFX"), 1);
    EXPECT_EQ(playing("goodFX"), 0);
    EXPECT_EQ(marked(), 0u) << "every mark is cleared";
    EXPECT_EQ(game->SpawnedEggs().size(), 8u) << "the round stays";
  }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Markings, Game2Check,
    testing::Values(Marking{"AllGood", 0, 0, 0, true}, Marking{"AllGoodAndAWrongOneUnmarkedAgain", 0, 0, 1, true},
                    Marking{"AllGoodPlusOneWrong", 0, 1, 0, false}, Marking{"AGoodOneUnmarked", 1, 0, 0, false},
                    Marking{"OnlyWrongOnes", 99, 2, 0, false}, Marking{"Nothing", 99, 0, 0, false}),
    [](const testing::TestParamInfo<Marking>& info) { return info.param.name; });

TEST_F(Game2, NothingMarkedIsGoodWhenNoEggOfTheKindWasPlaced) {
  play([](DinoEggGame& g) {
    // With the exclusive maximum, 0 and 1 leave 0 as the one possible count.
    g.goodEggsMin = 0;
    g.goodEggsMax = 1;
  });
  ASSERT_EQ(game->SpawnedGoodEggs(), 0);
  ASSERT_TRUE(eggs(true).empty());
  check();
  EXPECT_EQ(lives(), 3);
  EXPECT_FALSE(game->CanClick());
  EXPECT_EQ(playing("goodFX"), 1);
  // With no egg to open, the curtain starts after 2.8 seconds and is black at 3.5; the 0.3 is
  // margin.
  advance(2.0 + 0.8 + 0.7 + 0.3);
  EXPECT_EQ(game->currentRound, 1);
  EXPECT_EQ(game->SpawnedEggs().size(), 8u) << "the next round is there";
}

class Game2Kinds : public Game2, public testing::WithParamInterface<int> {};

TEST_P(Game2Kinds, EachPairOfWrongEggsShowsBothOtherKindsAndEveryEggItsKind) {
  const int goodEggs = GetParam();
  play([goodEggs](DinoEggGame& g) {
    // A range of n to n + 1 fixes the count at n, so 3 and 4 give exactly 3 good eggs.
    g.goodEggsMin = goodEggs;
    g.goodEggsMax = goodEggs + 1;
  });
  const int asked = game->CurrentSelectedEggType();
  std::vector<int> wrongKinds;
  for (auto& egg : game->SpawnedEggs()) {
    const auto kind = static_cast<int>(egg->CurrentChildIndex());
    EXPECT_TRUE(egg->CurrentChild()->activeSelf());
    EXPECT_EQ(egg->CurrentChild()->name(), KIND_NAMES[static_cast<size_t>(kind)]);
    EXPECT_FALSE(egg->selected()) << "no egg starts marked";
    if (egg->isGoodEgg)
      EXPECT_EQ(kind, asked);
    else
      wrongKinds.push_back(kind);
  }
  ASSERT_EQ(wrongKinds.size(), static_cast<size_t>(8 - goodEggs));
  EXPECT_TRUE(std::ranges::none_of(wrongKinds, [&](int k) { return k == asked; }));
  // Neighbours are compared two by two. With 3 good eggs there are 5 wrong ones: 0 with 1, 2 with
  // 3, and the fifth has no partner. As neither of a pair is the asked kind, being different means
  // showing both others.
  for (size_t i = 0; i + 1 < wrongKinds.size(); i += 2) EXPECT_NE(wrongKinds[i], wrongKinds[i + 1]) << "pair " << i / 2;
  std::set<std::pair<float, float>> places;
  for (auto& egg : game->SpawnedEggs()) places.insert({egg->transform().position().x, egg->transform().position().y});
  EXPECT_EQ(places.size(), 8u) << "one egg at each place";
}

// 0 gives 8 wrong eggs, all in pairs, and 3 gives 5, with one left over.
INSTANTIATE_TEST_SUITE_P(GoodEggs, Game2Kinds, testing::Values(0, 3));

TEST_F(Game2, RelistenDoesNotRestartTheRequestAndLogsEveryTime) {
  play();
  const std::string request = REQUESTS[static_cast<size_t>(game->CurrentSelectedEggType())];
  ASSERT_EQ(playing(request), 1);
  ASSERT_EQ(askingLogs(), 1);
  advance(0.3);
  click("RelistenButton");
  EXPECT_EQ(playing(request), 1) << "still the one request";
  EXPECT_EQ(askingLogs(), 2);
  // Long enough for the spoken request to end, so the next relisten has to start it anew.
  advance(4.0);
  ASSERT_EQ(playing(request), 0) << "the request is over";
  click("RelistenButton");
  EXPECT_EQ(playing(request), 1) << "heard again";
  EXPECT_EQ(askingLogs(), 3);
  markGood();
  check();
  click("RelistenButton");
  EXPECT_EQ(askingLogs(), 3) << "not while the eggs open";
}

TEST_F(Game2, MoreRoundsThanKindsAreCutToThreeWithAWarningAndWon) {
  play([](DinoEggGame& g) { g.rounds = 5; });
  EXPECT_EQ(game->rounds, 3);
  EXPECT_TRUE(logged(LogType::WARNING, "rounds 5"));
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(game->CanClick());
    markGood();
    check();
    // 5.4 seconds cover up to 3 eggs opening, the pauses, the whole curtain and some margin. The
    // last round has no curtain, so 3.5 are enough.
    advance(round < 3 ? 0.4 + 2.8 + 1.9 + 0.3 : 3.5);
  }
  EXPECT_EQ(game->currentRound, 3);
  ASSERT_TRUE(outroStarted("c4o2g.mp4"));
}

}  // namespace
