/*
 * Plays the memory game on its real scene: two cards are tapped, a short pause follows, and then
 * the pair is locked or both cards are covered again. Helpers group the cards by the kind they
 * show, so tests can choose a match or a mismatch whatever the deal. Since the verdict comes after
 * the pause, tests advance past it before reading locks, logs or sounds. Three matches end a
 * round, and the cards are dealt anew behind the black curtain.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game3Content.h"
#include "src/games/game03/ClickableShape.h"
#include "src/visual/ObjectSequence.h"
#include "tests/games/GamePlayTest.h"

using Games::Game3::ClickableShape;
using Games::Game3::MemoryShapeGame;
using scenes::Game3Content;
using VyrUtils::Visual::ObjectSequence;

namespace {

// Indexed by a card's kind. The entries are compared with the names of the playing clips, so order
// and accents must match them.
const std::vector<std::string> WORDS{"cerc", "pătrat", "triunghi", "stea", "inimă", "dreptunghi"};

class Game3 : public GamePlayTest<MemoryShapeGame, Game3Content> {
 protected:
  // Seconds between the second card and the verdict, and again between the third match and the
  // curtain. Unlike TURN this is a number written here, so it has to be kept in step with the
  // game's pause.
  static constexpr double SHOW = 0.25;
  static constexpr double TURN = ClickableShape::TURN_SECONDS;

  static int kindOf(const ClickableShape& card) { return static_cast<int>(card.shapeSet->CurrentChildIndex()); }
  // Each kind holds a sequence of pictures of its own, and the index within it tells the two cards
  // of a pair apart.
  static int pictureOf(ClickableShape& card) {
    return static_cast<int>(card.shapeSet->GetCurrentSavedComponent<ObjectSequence>()->CurrentChildIndex());
  }
  // Opacity of the card's front: 1 is face down, 0 is turned up, and values between mean it is
  // still turning.
  static float cover(const ClickableShape& card) { return card.shapeFront->color().a; }

  // The cards of each kind on the table, by kind.
  std::map<int, std::vector<ClickableShape*>> pairs() const {
    // Holds for the current round only, as the same cards show other kinds in the next; call it
    // again after the curtain.
    std::map<int, std::vector<ClickableShape*>> byKind;
    for (auto& card : game->shapes) byKind[kindOf(*card)].push_back(card.get());
    return byKind;
  }
  // Two cards of different kinds.
  std::pair<ClickableShape*, ClickableShape*> mismatch() const {
    // Map entries have different keys, so the first cards of the first two entries never match. At
    // least two kinds must be on the table.
    auto byKind = pairs();
    auto it = byKind.begin();
    ClickableShape* a = it->second[0];
    ++it;
    return {a, it->second[0]};
  }
  void tap(ClickableShape* card) { click(card->sceneObject()); }
  void findPair(const std::vector<ClickableShape*>& pair) {
    tap(pair[0]);
    tap(pair[1]);
    // Two frames past the pause, so the verdict has been given when this returns.
    advance(SHOW + 2 * FRAME_STEP);
  }
};

TEST_F(Game3, EveryPairFoundWinsAfterTheLastRoundWithNoKindTwice) {
  play();
  std::set<int> seen;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(game->CanClick());
    auto byKind = pairs();
    ASSERT_EQ(byKind.size(), 3u) << "three kinds a round";
    for (auto& [kind, cards] : byKind) {
      // The set outlives the round, so insertion fails for a kind from the first round as well as
      // for a repeat.
      EXPECT_TRUE(seen.insert(kind).second) << "kind " << kind << " again";
      ASSERT_EQ(cards.size(), 2u);
      // Indexes are not negative, so a sum of 1 can only be 0 and 1, one of each picture.
      EXPECT_EQ(pictureOf(*cards[0]) + pictureOf(*cards[1]), 1) << "pictures 0 and 1 of the kind";
      for (auto* card : cards) EXPECT_FLOAT_EQ(cover(*card), 1.0f) << "face down";
    }
    int pair = 0;
    for (auto& [kind, cards] : byKind) {
      findPair(cards);
      ++pair;
      EXPECT_TRUE(cards[0]->isLocked && cards[1]->isLocked);
      // Runs 1, 2, 0: the third match sets the count back for the next round.
      EXPECT_EQ(game->Found(), pair % 3);
      EXPECT_THAT(playingOn("SFX"), testing::Contains("match"));
    }
    // Log entries add up over the whole game, so the second round expects 6 matches and 2 finished
    // rounds.
    EXPECT_EQ(logsWith("GOOD!"), 3 * round);
    EXPECT_EQ(logsWith("Match Done!"), round);
    if (round == 2) break;
    fades.clear();
    advance(SHOW + FRAME_STEP);
    ASSERT_FALSE(fades.empty()) << "the curtain falls after the pause";
    EXPECT_TRUE(game->CanClick()) << "taps are let in as the curtain starts";
    advance(0.7 + 2 * FRAME_STEP);
    ASSERT_GE(fades.size(), 2u);
    EXPECT_EQ(fades[1].first, FadeState::VISIBLE);
    for (auto& card : game->shapes) EXPECT_FALSE(card->isLocked) << "unlocked at black";
    // The cards turn back while the screen is black, so nobody sees the old pictures change.
    advance(TURN + FRAME_STEP);
    for (auto& card : game->shapes) EXPECT_FLOAT_EQ(cover(*card), 1.0f) << "covered again before the curtain lifts";
    advance(1.2);
    ASSERT_EQ(fades.size(), 4u);
    EXPECT_EQ(fades[3].first, FadeState::INVISIBLE);
    EXPECT_EQ(game->currentRound, 1);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_TRUE(starts.empty()) << "the pause before the end";
  advance(SHOW + 2 * FRAME_STEP);
  ASSERT_TRUE(outroStarted("c4o3g.mp4"));
  EXPECT_FALSE(game->CanClick());
  EXPECT_EQ(logsWith("END"), 0) << "the win logs no end line";
  EXPECT_EQ(logsWith("BAD!"), 0);
  EXPECT_THAT(messages(LogType::ERROR), testing::IsEmpty());
  EXPECT_THAT(messages(LogType::WARNING), testing::IsEmpty());
}

TEST_F(Game3, AMismatchCoversBothAgainAndCostsNothing) {
  play();
  auto [a, b] = mismatch();
  tap(a);
  EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(WORDS[static_cast<size_t>(kindOf(*a))]));
  tap(b);
  EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(WORDS[static_cast<size_t>(kindOf(*b))]))
      << "the new card stops the last word";
  EXPECT_FALSE(game->CanClick());
  // The two advances bracket the verdict: two frames before it nothing is judged, and one frame
  // after it the mismatch is logged.
  advance(SHOW - 2 * FRAME_STEP);
  EXPECT_EQ(logsWith("BAD!"), 0) << "judged only after the pause";
  EXPECT_LT(cover(*a), 0.01f);
  EXPECT_LT(cover(*b), 0.2f) << "the second card is nearly turned";
  advance(3 * FRAME_STEP);
  EXPECT_EQ(logsWith("BAD!"), 1);
  EXPECT_TRUE(game->CanClick());
  EXPECT_GT(cover(*a), 0.0f) << "turning back";
  advance(TURN);
  EXPECT_FLOAT_EQ(cover(*a), 1.0f);
  EXPECT_FLOAT_EQ(cover(*b), 1.0f);
  EXPECT_FALSE(a->isLocked || b->isLocked);
  EXPECT_THAT(playingOn("SFX"), testing::IsEmpty()) << "no wrong sound";
  EXPECT_EQ(game->FirstSelected(), nullptr);
  EXPECT_TRUE(starts.empty());
}

TEST_F(Game3, TapsInThePauseOrOnTheFirstCardAgainDoNothing) {
  play();
  auto byKind = pairs();
  auto it = byKind.begin();
  ClickableShape* a = it->second[0];
  ClickableShape* partner = it->second[1];
  ClickableShape* other = (++it)->second[0];
  ClickableShape* third = (++it)->second[0];

  tap(a);
  advance(0.5);
  tap(a);
  EXPECT_EQ(game->FirstSelected(), a);
  EXPECT_TRUE(game->CanClick()) << "the first card again is no second card";
  EXPECT_EQ(logsWith("BAD!") + logsWith("GOOD!"), 0);

  tap(other);
  tap(third);
  advance(SHOW / 2);
  // The first card's partner: if this tap counted, a match could be logged instead of the one
  // mismatch expected below.
  tap(partner);
  EXPECT_FLOAT_EQ(cover(*third), 1.0f) << "no tap during the pause";
  EXPECT_FLOAT_EQ(cover(*partner), 1.0f);
  EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(WORDS[static_cast<size_t>(kindOf(*other))]));
  advance(SHOW);
  EXPECT_EQ(logsWith("BAD!"), 1) << "the first and the second card were judged";
}

TEST_F(Game3, AFoundPairIsLockedWithStarsAtBothAndIgnoresTaps) {
  play();
  auto cards = pairs().begin()->second;
  tap(cards[0]);
  tap(cards[1]);
  EXPECT_TRUE(platform::findObjectsOfType<VyrUtils::Visual::ParticleSystemCleaner>().empty());
  advance(SHOW + 2 * FRAME_STEP);
  std::set<std::pair<float, float>> stars;
  for (auto* s : platform::findObjectsOfType<VyrUtils::Visual::ParticleSystemCleaner>())
    stars.insert({s->transform().position().x, s->transform().position().y});
  EXPECT_EQ(stars, (std::set<std::pair<float, float>>{
                       {cards[0]->transform().position().x, cards[0]->transform().position().y},
                       {cards[1]->transform().position().x, cards[1]->transform().position().y}}));
  EXPECT_EQ(playing("match"), 1);
  EXPECT_TRUE(game->CanClick());
  // Lets the pair's last word end, so that silence after the next tap shows the locked card said
  // nothing.
  advance(1.0);
  tap(cards[0]);
  EXPECT_EQ(game->FirstSelected(), nullptr) << "a locked card is no first card";
  EXPECT_THAT(playingOn("VOICE"), testing::IsEmpty());
  EXPECT_FLOAT_EQ(cover(*cards[0]), 0.0f);
}

TEST_F(Game3, AfterTheThirdMatchTapsAreLetInButFindOnlyLockedCardsUntilBlack) {
  play();
  for (auto& [kind, cards] : pairs()) findPair(cards);
  advance(SHOW + FRAME_STEP);
  ASSERT_TRUE(game->CanClick());
  ClickableShape* card = game->shapes.front().get();
  // Kept for comparison because the third pair's last word may still be sounding.
  const auto words = playingOn("VOICE");
  tap(card);
  EXPECT_EQ(game->FirstSelected(), nullptr);
  EXPECT_EQ(playingOn("VOICE"), words) << "no word started or stopped";
  EXPECT_FLOAT_EQ(cover(*card), 0.0f);
  // 0.7 seconds bring the curtain to black, and TURN lets the cards be covered again before the
  // tap.
  advance(0.7 + TURN + 2 * FRAME_STEP);
  ASSERT_GE(fades.size(), 2u);
  tap(card);
  EXPECT_EQ(game->FirstSelected(), card) << "the new round behind the black curtain takes taps";
}

TEST_F(Game3, MoreRoundsThanKindsAllowAreCutToTwoWithAWarningAndWon) {
  play([](MemoryShapeGame& g) { g.rounds = 5; });
  EXPECT_EQ(game->rounds, 2);
  EXPECT_TRUE(logged(LogType::WARNING, "rounds 5"));
  for (int round = 1; round <= 2; ++round) {
    for (auto& [kind, cards] : pairs()) findPair(cards);
    // The first wait outlasts the pause and the 1.9 second curtain; after the second round the
    // pause alone leads to the end.
    advance(round == 1 ? SHOW + 2.0 : SHOW + 2 * FRAME_STEP);
  }
  EXPECT_EQ(game->currentRound, 2);
  ASSERT_TRUE(outroStarted("c4o3g.mp4"));
}

// Content a card cannot say: it is logged and the card still plays, unspoken.
struct Unspoken {
  const char* name;
  // Handed to play, so it changes the content before the game starts.
  std::function<void(MemoryShapeGame&)> edit;
  // A part of the error text that the log must contain.
  const char* error;
};
void PrintTo(const Unspoken& u, std::ostream* os) { *os << u.name; }

class Game3Unspoken : public Game3, public testing::WithParamInterface<Unspoken> {};

TEST_P(Game3Unspoken, TheCardIsLoggedAndStillPairs) {
  play(GetParam().edit);
  for (auto& [kind, cards] : pairs()) {
    SCOPED_TRACE(kind);
    tap(cards[0]);
    tap(cards[1]);
    EXPECT_THAT(playingOn("VOICE"), testing::IsEmpty());
    advance(SHOW + 2 * FRAME_STEP);
    EXPECT_TRUE(cards[0]->isLocked && cards[1]->isLocked) << "the pair is found";
  }
  EXPECT_TRUE(logged(LogType::ERROR, GetParam().error));
  EXPECT_EQ(logsWith("Match Done!"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Content, Game3Unspoken,
    testing::Values(Unspoken{"PicturesWithoutAWord",
                             [](MemoryShapeGame& g) {
                               // Cuts each picture's name at its first underscore, so "a_b"
                               // becomes "a". A name without one stays whole, since substr then
                               // takes everything. The cast to a reference throws if a saved
                               // component is not a sequence.
                               for (auto& card : g.shapes)
                                 for (auto& saved : card->shapeSet->SavedComponents)
                                   for (auto& picture : dynamic_cast<ObjectSequence&>(*saved).children)
                                     picture->setName(picture->name().substr(0, picture->name().find('_')));
                             },
                             "names no word"},
                    Unspoken{"WordsWithoutAClip", [](MemoryShapeGame& g) { g.allWords.clear(); }, "No spoken word"}),
    [](const testing::TestParamInfo<Unspoken>& info) { return info.param.name; });

}  // namespace
