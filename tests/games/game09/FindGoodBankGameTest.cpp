/*
 * Plays the bench game on simulated time, where a spoken clue asks for a place and two finds make
 * a round. The fixture reaches places by index and picks wrong ones by comparing with the place
 * asked now, which changes as soon as a find is made. The tests follow whole games through curtain
 * and outro, the cost of wrong taps, the replay of clues, the seat given to each character, and
 * setups with fewer clues than places.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game9Content.h"
#include "tests/games/GamePlayTest.h"

using Games::Game9::FindGoodBankGame;
using scenes::Game9Content;

namespace {

const std::string REFILL_LOG = "No more numbers left, auto reseting!";

class Game9 : public GamePlayTest<FindGoodBankGame, Game9Content> {
 protected:
  platform::SceneObject& bank(int index) const { return *game->banks[static_cast<size_t>(index)]; }
  platform::SceneObject& currentBank() const { return bank(game->CurrentBank()); }
  // Some place other than the asked one and those in `except`.
  platform::SceneObject& wrongBank(const std::set<int>& except = {}) const {
    // Takes the lowest index that fits, so equal calls give the same place as long as the clue has
    // not moved on.
    for (int i = 0; i < static_cast<int>(game->banks.size()); ++i)
      if (i != game->CurrentBank() && !except.contains(i)) return bank(i);
    throw std::logic_error("no wrong place left");
  }
  // Clue names count from 1 while places count from 0: place 0 has "clue1".
  std::string clueOf(int index) const { return "clue" + std::to_string(index + 1); }
};

// Three rounds of two finds ask six places, which uses each of the scene's six once.
TEST_F(Game9, ThreeRoundsOfTwoFindsWinWithTheCharactersSeatedAndClearedAndRefilled) {
  play();
  std::set<int> asked;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    for (int find = 1; find <= 2; ++find) {
      SCOPED_TRACE(find);
      ASSERT_TRUE(game->CanClick());
      const int current = game->CurrentBank();
      EXPECT_TRUE(asked.insert(current).second) << "no place is asked twice";
      EXPECT_THAT(playingOn("VOICE"), testing::Contains(clueOf(current)));
      // Read before the tap, so the fifth seating can be shown to be the one that writes the line,
      // not an earlier one.
      const bool refilledBefore = logged(LogType::LOG, REFILL_LOG);
      click(currentBank());
      // No time passes between the two taps of a round, so the first sound is still counted at the
      // second.
      EXPECT_EQ(playing("goodFX"), find == 1 ? 1 : 2) << "the first sound still plays";
      EXPECT_EQ(lives(), 3);
      ASSERT_EQ(game->SeatedCharacters().size(), static_cast<size_t>(find));
      auto& seated = *game->SeatedCharacters().back();
      EXPECT_EQ(seated.sceneObject().parent(), &bank(current));
      EXPECT_TRUE(seated.sceneObject().activeInHierarchy());
      // Four characters: the fifth seated starts their draw over.
      const int seatedSoFar = (round - 1) * 2 + find;
      EXPECT_EQ(logged(LogType::LOG, REFILL_LOG), seatedSoFar >= 5) << seatedSoFar;
      if (seatedSoFar == 5) {
        EXPECT_FALSE(refilledBefore);
      }
      if (find == 1) {
        EXPECT_TRUE(game->CanClick()) << "the first find leaves taps on";
        EXPECT_NE(game->CurrentBank(), current);
        EXPECT_THAT(playingOn("VOICE"), testing::Contains(clueOf(game->CurrentBank()))) << "the next clue at once";
      } else {
        EXPECT_FALSE(game->CanClick()) << "the second find closes the round";
      }
    }
    EXPECT_EQ(game->Found(), 2);
    if (round == 3) break;
    fades.clear();
    const int lastAsked = game->CurrentBank();
    // A copy, because the game empties its own list. The references held here turn false once
    // their objects are destroyed, which is what the check at black looks for.
    auto characters = game->SeatedCharacters();
    // Gives the curtain at most 300 frames; the assertion after it reports one that did not come.
    for (int i = 0; i < 300 && !curtainReached(FadeState::VISIBLE); ++i) step();
    ASSERT_TRUE(curtainReached(FadeState::VISIBLE));
    step();
    for (auto& c : characters) EXPECT_FALSE(c) << "the characters go at black";
    EXPECT_EQ(game->CurrentBank(), lastAsked) << "no new clue behind the curtain";
    EXPECT_FALSE(game->CanClick());
    click(wrongBank());
    EXPECT_EQ(lives(), 3) << "taps behind the curtain are ignored";
    waitForCurtain();
    EXPECT_TRUE(game->CanClick());
    EXPECT_EQ(game->Found(), 0);
    EXPECT_TRUE(game->SeatedCharacters().empty());
    EXPECT_NE(game->CurrentBank(), lastAsked);
    // Exactly one voice: by now the clues of the last round are over, and the new one starts when
    // the curtain is gone.
    EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(clueOf(game->CurrentBank())));
    EXPECT_EQ(game->Asked(), round);
  }
  EXPECT_TRUE(starts.empty());
  fades.clear();
  advance(2.0);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o9g.mp4"));
  EXPECT_TRUE(fades.empty()) << "no curtain after the last round";
  EXPECT_THAT(messages(LogType::ERROR), testing::IsEmpty());
  EXPECT_THAT(messages(LogType::WARNING), testing::IsEmpty());
}

TEST_F(Game9, WrongPlacesCostALifeOncePerClueAndTheLastLoses) {
  play();
  const int first = game->CurrentBank();
  click(currentBank());
  ASSERT_NE(game->CurrentBank(), first);
  click(bank(first));
  EXPECT_EQ(lives(), 2) << "the place found a moment ago is wrong now";
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  // Lets the wrong sound end, so the zero after the next tap proves that none was started.
  advance(1.0);
  click(bank(first));
  EXPECT_EQ(lives(), 2) << "the same wrong place again is silent";
  EXPECT_EQ(playing("badFX"), 0);
  // Leaves out the place already tapped, since tapping it again for this clue would cost nothing.
  auto& second = wrongBank({first});
  click(second);
  EXPECT_EQ(lives(), 1);
  EXPECT_TRUE(game->CanClick());
  advance(1.0);
  // wrongBank returns the object, while its exclusion list wants an index, so the index is looked
  // up. The search ends because the object came from the same list.
  int secondIndex = 0;
  while (&bank(secondIndex) != &second) ++secondIndex;
  // The asked place and two tapped ones are out, which leaves three of the six to choose from.
  click(wrongBank({first, secondIndex}));
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without the wrong sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o9b.mp4"));
  click(currentBank());
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
  // The tap on the asked place after the end seats nobody; the one character is from the first
  // find.
  EXPECT_EQ(game->SeatedCharacters().size(), 1u);
}

TEST_F(Game9, RelistenReplaysTheClueOnlyOnceItHasEnded) {
  play();
  const std::string clue = clueOf(game->CurrentBank());
  click("RelistenButton");
  EXPECT_EQ(playing(clue), 1) << "a playing clue is not started again";
  // Longer than a clue lasts, as the assertion below confirms before the second click.
  advance(4.0);
  ASSERT_EQ(playing(clue), 0);
  click("RelistenButton");
  EXPECT_EQ(playing(clue), 1);
}

// Where a seated character sits, read from its place's name.
struct SeatCase {
  const char* name;
  float x;
  float scale;
};
// GoogleTest finds this by argument type and shows the case's name in failures instead of its raw
// bytes.
void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.name; }

class Game9Seat : public Game9, public testing::WithParamInterface<SeatCase> {};

TEST_P(Game9Seat, FollowsThePlaceName) {
  const SeatCase& c = GetParam();
  play();
  // The place is renamed before the tap because its name is read when the character is seated, so
  // any asked place can stand in for every case.
  currentBank().setName(c.name);
  click(currentBank());
  ASSERT_EQ(game->SeatedCharacters().size(), 1u);
  const auto& t = game->SeatedCharacters().front()->transform();
  EXPECT_FLOAT_EQ(t.localPosition().x, c.x);
  EXPECT_FLOAT_EQ(t.localPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(t.localPosition().z, 0);
  EXPECT_FLOAT_EQ(t.localScale().x, c.scale);
  EXPECT_FLOAT_EQ(t.localScale().y, c.scale);
  EXPECT_FLOAT_EQ(t.localScale().z, c.scale);
}

// The number before the underscore sets the scale and the one after it the side: "Banca1_3" gives
// 1.1 and -0.35, "Banca3_1" gives 0.7 and 0.35. Other numbers leave 1 and 0, the text in front
// does not matter, as "B1_3" shows, and a name without numbers gets the middle seat.
INSTANTIATE_TEST_SUITE_P(Names, Game9Seat,
                         testing::Values(SeatCase{"Banca1_1", 0.35f, 1.1f}, SeatCase{"Banca1_3", -0.35f, 1.1f},
                                         SeatCase{"Banca3_1", 0.35f, 0.7f}, SeatCase{"Banca3_3", -0.35f, 0.7f},
                                         SeatCase{"Banca2_2", 0, 1}, SeatCase{"Banca2_0", 0, 1},
                                         SeatCase{"B1_3", -0.35f, 1.1f}, SeatCase{"Bench", 0, 1}),
                         [](const testing::TestParamInfo<SeatCase>& info) { return std::string(info.param.name); });

TEST_F(Game9, OneRoundWinsAfterItsStarsWithNoCurtain) {
  play([](FindGoodBankGame& g) { g.toAsk = 1; });
  click(currentBank());
  // currentBank is asked again, as the first find has already moved the clue to another place.
  click(currentBank());
  EXPECT_FALSE(game->CanClick());
  advance(2.0);
  EXPECT_TRUE(fades.empty());
  ASSERT_TRUE(outroStarted("c4o9g.mp4"));
}

// Each round needs two places, so five clues allow 5 / 2 = 2 rounds, and four different places are
// asked.
TEST_F(Game9, OnlyPlacesWithAClueAreAskedAndToAskIsCutToHalfOfThem) {
  play([](FindGoodBankGame& g) {
    g.clips.resize(5);
    g.toAsk = 3;
  });
  EXPECT_TRUE(logged(LogType::ERROR, "There are 6 places but 5 clues"));
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 3 is more than the 2"));
  std::set<int> asked;
  for (int round = 1; round <= 2; ++round) {
    for (int find = 1; find <= 2; ++find) {
      asked.insert(game->CurrentBank());
      click(currentBank());
    }
    if (round == 1) {
      fades.clear();
      waitForCurtain();
    }
  }
  for (int place : asked) EXPECT_LT(place, 5) << "the sixth place has no clue";
  advance(2.0);
  ASSERT_TRUE(outroStarted("c4o9g.mp4"));
}

// Two rounds use four of the five places with clues. The third round opens on the fifth, and its
// first find needs a sixth that cannot be drawn, so the game ends as won in the middle of a round.
TEST_F(Game9, APlaceDrawPastTheLastEndsTheGameWon) {
  play([](FindGoodBankGame& g) { g.clips.resize(5); });
  // Set after play has started, since the limit is applied during the start and would cut it to 2.
  game->toAsk = 3;  // past the clamp, as a mistaken edit at run time would
  for (int round = 1; round <= 2; ++round) {
    click(currentBank());
    click(currentBank());
    fades.clear();
    waitForCurtain();
  }
  click(currentBank());
  EXPECT_TRUE(logged(LogType::WARNING, "Cannot lay out another question"));
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o9g.mp4"));
}

}  // namespace
