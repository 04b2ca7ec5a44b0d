/*
 * Plays the word game with simulated taps and a clock that the tests advance: clouds carrying the
 * parts of a word are swapped until their distances from a fixed point put the parts in order, and
 * then checked. The fixture works out the reading order from the clouds' places by itself, so the
 * game's own verdict is compared with an independent one. A play test calls play() first,
 * sometimes with an edit of the game's setup, and reads the outcome from lives, sounds, log lines
 * and the closing movie. Two parameterised suites cover the distance sort and clouds that can
 * never be out of order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "scenes/Game11Content.h"
#include "tests/games/GamePlayTest.h"

using Games::Game11::BalloonWordGame;
using platform::Ref;
using platform::Vec3;
using scenes::Game11Content;

namespace {

// The index is the game's CurrentWord(), so these names must stay in the order of the word
// children under each cloud.
const std::vector<std::string> WORD_NAMES{"pisică", "căsuță", "ciupercă", "lopată"};

// The helpers pass clouds around as their outer ObjectSequence, the one whose current child is the
// word. They read game->clouds, so play() has to run before them.
class Game11 : public GamePlayTest<BalloonWordGame, Game11Content> {
 protected:
  // The clouds as the child reads them, worked out here from their places.
  std::vector<ObjectSequence*> reading() const {
    // Raw pointers are sorted here so that game->clouds keeps its order; a cloud's index in that
    // array is what several tests rely on.
    std::vector<ObjectSequence*> read;
    for (auto& c : game->clouds) read.push_back(c.get());
    auto distance = [](ObjectSequence* c) {
      return Vec3::distance(c->transform().localPosition(), BalloonWordGame::READ_FROM);
    };
    // The sort has to be stable: clouds at equal distance keep their array order, which is the
    // same tie rule that Game11Reading demands of SortByDistance.
    std::stable_sort(read.begin(), read.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
    return read;
  }
  // A cloud nests two sequences: the outer one selects the word, and the one from PartsShown
  // selects which part of that word the cloud carries, counted from 0.
  static uint32_t partOn(const ObjectSequence& cloud) {
    return BalloonWordGame::PartsShown(cloud)->CurrentChildIndex();
  }
  // The k-th cloud read must carry part k. Parts read as 1, 0, 2 already fail at the first cloud.
  bool inOrder() const {
    auto read = reading();
    for (size_t k = 0; k < read.size(); ++k)
      if (partOn(*read[k]) != k) return false;
    return true;
  }
  static bool marked(const ObjectSequence& cloud) { return BalloonWordGame::SelectionMark(cloud)->activeSelf(); }
  platform::SceneObject& checkButton() const { return *game->checkButton; }

  void tap(ObjectSequence& cloud) { click(cloud.sceneObject()); }
  // Two taps make one swap, and 0.3 s covers its movement, so on return the clouds stand in their
  // new places and taps are accepted again. Passing the same cloud twice would only deselect it.
  void swap(ObjectSequence& a, ObjectSequence& b) {
    tap(a);
    tap(b);
    advance(0.3);
  }
  // Swaps clouds until the parts read in order: each time the cloud with the part missing first
  // goes to its place.
  int solve() {
    // The limit of 10 turns a swap that has no effect into a failed expectation in the caller
    // instead of an endless loop. Three clouds need at most two swaps: 2, 0, 1 becomes 0, 2, 1 and
    // then 0, 1, 2.
    int swaps = 0;
    for (; swaps < 10 && !inOrder(); ++swaps) {
      auto read = reading();
      // Finds the first place with the wrong part. The search cannot run past the end, because the
      // outer loop is entered only while some place is wrong.
      size_t k = 0;
      while (partOn(*read[k]) == k) ++k;
      // The result is dereferenced without a check, so the clouds must carry the parts 0 to n-1
      // with each on one cloud. Places before k are already right and are not touched by the swap.
      auto wanted = std::find_if(read.begin(), read.end(), [&](auto* c) { return partOn(*c) == k; });
      swap(*read[k], **wanted);
    }
    return swaps;
  }
  void check() { click(checkButton()); }
};

// Plays the whole winning path. Each round first checks how the word is laid out, then solves and
// checks it, and then follows the balloon and the curtain to the next word.
TEST_F(Game11, ThreeWordsSortedBySwapsAndCheckedWin) {
  play();
  std::set<int> words;
  for (int word = 1; word <= 3; ++word) {
    SCOPED_TRACE(word);
    ASSERT_TRUE(game->CanClick());
    const int current = game->CurrentWord();
    // insert() reports false in second when the number is already in the set, which catches a word
    // asked twice.
    EXPECT_TRUE(words.insert(current).second) << "no word twice";
    const std::string name = WORD_NAMES[static_cast<size_t>(current)];
    EXPECT_TRUE(logged(LogType::LOG, "Asking for: " + name));
    EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(name));
    std::set<uint32_t> parts;
    for (auto& cloud : game->clouds) {
      EXPECT_EQ(cloud->CurrentChildIndex(), static_cast<uint32_t>(current));
      EXPECT_EQ(cloud->CurrentChild()->name(), name);
      EXPECT_FALSE(marked(*cloud));
      parts.insert(partOn(*cloud));
    }
    EXPECT_EQ(parts, (std::set<uint32_t>{0, 1, 2})) << "each part on one cloud";
    EXPECT_FALSE(inOrder()) << "a new word never starts in order";
    ASSERT_TRUE(game->Ballon());
    // The second sequence found under the balloon is the one that shows the asked word.
    EXPECT_EQ(game->Ballon()->getComponentsInChildren<ObjectSequence>()[1]->CurrentChild()->name(), name);

    EXPECT_GE(solve(), 1);
    ASSERT_TRUE(inOrder());
    EXPECT_TRUE(game->IsGoodOrder());
    // Swapping is free: lives can only be lost by a check, and none has been made wrongly.
    EXPECT_EQ(lives(), 3);
    auto* balloon = game->Ballon();
    const float startY = balloon->transform().position().y;
    check();
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_FALSE(game->CanClick());
    // Half a second in, the balloon must be on its way but not yet there, which tells a steady
    // rise from a jump.
    advance(0.5);
    EXPECT_GT(balloon->transform().position().y, startY);
    EXPECT_LT(balloon->transform().position().y, 10.0f);
    // One frame more than the full second, so that the sum of the frame times cannot fall just
    // short of the end of the rise.
    advance(0.5 + FRAME_STEP);
    EXPECT_FLOAT_EQ(balloon->transform().position().y, 10.0f) << "the balloon reaches y 10 in 1 s";
    // After the third word the game goes to its ending and not through the curtain, so there is no
    // next word to wait for.
    if (word == 3) break;
    fades.clear();
    waitForCurtain();
    EXPECT_TRUE(game->CanClick());
    EXPECT_EQ(game->Asked(), word);
    EXPECT_NE(game->Ballon(), nullptr);
    // Each of the three clouds counts two sequences and the balloon two more, 8 together. A
    // balloon left over from the last word would make it 10.
    EXPECT_EQ(platform::findObjectsOfType<ObjectSequence>().size(), 3u * 2 + 2) << "the old balloon is gone";
  }
  // Emptied here so that the check below covers only the time after the last word: the ending has
  // to come without a curtain fade.
  fades.clear();
  advance(2.0);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o11g.mp4"));
  EXPECT_TRUE(fades.empty());
  EXPECT_THAT(messages(LogType::ERROR), testing::IsEmpty());
  EXPECT_THAT(messages(LogType::WARNING), testing::IsEmpty());
}

// A wrong check hides the check button, and only a finished swap brings it back, so the same order
// cannot be checked twice in a row by accident.
TEST_F(Game11, EveryWrongCheckCostsALifeAndHidesTheCheckUntilASwapEnds) {
  play();
  auto& cloud = *game->clouds[0];
  for (int wrong = 1; wrong <= 2; ++wrong) {
    SCOPED_TRACE(wrong);
    check();
    EXPECT_EQ(lives(), 3 - wrong);
    EXPECT_EQ(playing("badFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
    EXPECT_FALSE(checkButton().activeSelf());
    EXPECT_TRUE(game->CanClick());
    check();
    EXPECT_EQ(lives(), 3 - wrong) << "a hidden check cannot be tapped";
    // Tapping one cloud twice counts as a swap with itself. It brings the check back but leaves
    // the order wrong, which lets the next round fail again.
    tap(cloud);
    EXPECT_FALSE(checkButton().activeSelf()) << "a pending cloud is no swap yet";
    tap(cloud);
    advance(0.1);
    EXPECT_FALSE(checkButton().activeSelf()) << "not while the swap runs";
    // Together with the 0.1 s above this makes the 0.3 s that a swap takes.
    advance(0.2);
    EXPECT_TRUE(checkButton().activeSelf());
    EXPECT_FALSE(inOrder());
    // Gives the wrong sound time to end. Otherwise the count of 1 in the next round, or of 0 after
    // the last life, could pick up the earlier sound.
    advance(1.0);
  }
  check();
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without the wrong sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o11b.mp4"));
}

// Compares places and sibling indexes from before the swap with those after it, and taps other
// things while it runs to show that the game is closed meanwhile.
TEST_F(Game11, TapsDuringASwapAreIgnoredAndTheTwoCloudsTradePlacesAndOrder) {
  play();
  auto& a = *game->clouds[0];
  auto& b = *game->clouds[1];
  auto& c = *game->clouds[2];
  const Vec3 atA = a.transform().position();
  const Vec3 atB = b.transform().position();
  const int indexA = a.transform().siblingIndex();
  const int indexB = b.transform().siblingIndex();
  tap(a);
  EXPECT_TRUE(marked(a));
  EXPECT_EQ(game->PendingCloud(), &a);
  tap(b);
  EXPECT_TRUE(marked(b));
  EXPECT_FALSE(game->CanClick());
  // The sibling indexes trade as soon as the second cloud is tapped, whereas the places are
  // compared only after the movement has ended.
  EXPECT_EQ(a.transform().siblingIndex(), indexB);
  EXPECT_EQ(b.transform().siblingIndex(), indexA);
  check();
  tap(c);
  EXPECT_EQ(lives(), 3) << "the check is ignored during the swap";
  EXPECT_FALSE(marked(c)) << "so is a third cloud";
  advance(0.3);
  EXPECT_TRUE(game->CanClick());
  EXPECT_EQ(game->PendingCloud(), nullptr);
  EXPECT_FALSE(marked(a));
  EXPECT_FALSE(marked(b));
  EXPECT_FLOAT_EQ(a.transform().position().x, atB.x);
  EXPECT_FLOAT_EQ(b.transform().position().x, atA.x);
  EXPECT_FLOAT_EQ(a.transform().position().y, atB.y);
}

// The second tap goes through the same timed path as a real swap, with the cloud as both partners.
// The game is therefore closed for the full 0.3 s, and the mark goes only at the end.
TEST_F(Game11, TappingThePendingCloudAgainDeselectsItWithoutMovingIt) {
  play();
  auto& a = *game->clouds[1];
  const Vec3 at = a.transform().position();
  const uint32_t part = partOn(a);
  tap(a);
  tap(a);
  EXPECT_FALSE(game->CanClick());
  advance(0.15);
  EXPECT_TRUE(marked(a)) << "deselected only when the swap with itself ends";
  advance(0.15);
  EXPECT_FALSE(marked(a));
  EXPECT_EQ(game->PendingCloud(), nullptr);
  EXPECT_TRUE(game->CanClick());
  EXPECT_FLOAT_EQ(a.transform().position().x, at.x);
  EXPECT_EQ(partOn(a), part);
}

// A selected cloud must not survive the change of word. If it did, the first tap on the new word
// would complete a swap with it.
TEST_F(Game11, ACloudPendingAtAGoodCheckIsForgottenByTheNextWord) {
  play();
  solve();
  auto& pending = *game->clouds[2];
  tap(pending);
  ASSERT_TRUE(marked(pending));
  check();
  ASSERT_FALSE(game->CanClick());
  waitForCurtain();
  ASSERT_TRUE(game->CanClick());
  EXPECT_EQ(game->PendingCloud(), nullptr);
  for (auto& cloud : game->clouds) EXPECT_FALSE(marked(*cloud));
  auto& first = *game->clouds[0];
  const Vec3 at = first.transform().position();
  tap(first);
  // Waits the length of a swap, so a wrongly started one would have moved the cloud by now.
  advance(0.3);
  EXPECT_EQ(game->PendingCloud(), &first) << "the first tap of a word only selects";
  EXPECT_TRUE(game->CanClick());
  EXPECT_FLOAT_EQ(first.transform().position().x, at.x) << "and swaps nothing";
}

// The word is already being spoken when play() returns, so the first tap must leave one voice
// running and not add a second.
TEST_F(Game11, RelistenSaysTheWordAgainOnlyOnceItHasEnded) {
  play();
  const std::string name = WORD_NAMES[static_cast<size_t>(game->CurrentWord())];
  click("RelistenButton");
  EXPECT_EQ(playing(name), 1);
  // Long enough for the recording to end, which the next line confirms before the button is tried
  // again.
  advance(4.0);
  ASSERT_EQ(playing(name), 0);
  click("RelistenButton");
  EXPECT_EQ(playing(name), 1);
}

// Clouds placed at distances from the reading point; the order they are read in.
struct ReadCase {
  // Also used as the suffix of the test's name, where googletest accepts only letters, digits and
  // underscores.
  const char* name;
  // Entry i is how far cloud i stands from the reading point.
  std::vector<float> distances;
  // Indexes into distances in the expected reading order: 9, 5, 5 is read as 1, 2, 0, because the
  // two at 5 keep their array order and the one at 9 comes last.
  std::vector<int> read;
};
// Found by googletest through the argument's namespace, so a failure shows the case's name instead
// of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class Game11Reading : public Game11, public testing::WithParamInterface<ReadCase> {};

// Calls the static sort directly on clouds made here, so no game has to be started.
TEST_P(Game11Reading, IsNearestFirstWithTiesInArrayOrder) {
  const ReadCase& c = GetParam();
  std::vector<Ref<ObjectSequence>> clouds;
  for (size_t i = 0; i < c.distances.size(); ++i) {
    auto& o = platform::SceneObject::create("Cloud" + std::to_string(i));
    // Each in its own direction, so only the distance can order them; along the axes, so equal
    // distances come out exactly equal.
    const Vec3 directions[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    const Vec3 d = directions[i % 4];
    o.transform().setLocalPosition(BalloonWordGame::READ_FROM + Vec3{c.distances[i] * d.x, c.distances[i] * d.y, 0});
    clouds.push_back(&o.addComponent<ObjectSequence>());
  }
  const auto read = BalloonWordGame::SortByDistance(clouds, BalloonWordGame::READ_FROM);
  std::vector<int> order;
  // Turns each sorted cloud back into its index in the input. A cloud that was not in the input
  // would give the input's size, which matches no expected entry.
  for (auto& r : read) order.push_back(static_cast<int>(std::find(clouds.begin(), clouds.end(), r) - clouds.begin()));
  EXPECT_EQ(order, c.read);
  EXPECT_EQ(clouds.size(), c.distances.size()) << "the input stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Distances, Game11Reading,
                         testing::Values(ReadCase{"Ascending", {3, 7, 12}, {0, 1, 2}},
                                         ReadCase{"Descending", {12, 7, 3}, {2, 1, 0}},
                                         ReadCase{"TwoTied", {9, 5, 5}, {1, 2, 0}},
                                         ReadCase{"AllTied", {6, 6, 6}, {0, 1, 2}}),
                         [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Words that cannot give every cloud a part are dropped at the start with an error, and the number
// of words to ask shrinks to those that remain.
TEST_F(Game11, WordsWithFewerPartsThanCloudsAreLeftOutAndToAskCut) {
  play([](BalloonWordGame& g) {
    for (size_t w = 0; w < 3; ++w) {
      auto* parts = g.clouds[1]->children[w]->getComponent<ObjectSequence>();
      // Cutting one part on a single cloud is enough to rule out the word: words 0, 1 and 2 keep
      // two parts there for three clouds, and only word 3 stays whole.
      parts->children.pop_back();
    }
  });
  for (int w = 0; w < 3; ++w) EXPECT_TRUE(logged(LogType::ERROR, "Word " + std::to_string(w) + " is left out"));
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 3 is more than the 1"));
  EXPECT_EQ(game->CurrentWord(), 3) << "only the whole word is asked";
  // With one word left, one good check ends the game and the winning movie follows.
  solve();
  check();
  advance(2.0);
  ASSERT_TRUE(outroStarted("c4o11g.mp4"));
}

// Clouds that can never be out of order: the shuffles are given up, and the game ends won.
struct StuckCase {
  const char* name;
  // Handed to play(), which applies it to the game before the first word is laid out.
  std::function<void(BalloonWordGame&)> edit;
};
void PrintTo(const StuckCase& c, std::ostream* os) { *os << c.name; }

class Game11Stuck : public Game11, public testing::WithParamInterface<StuckCase> {};

// The shuffle has to stop after a fixed number of tries, since these layouts would keep it going
// for ever. The game then closes itself during its start, before any tap.
TEST_P(Game11Stuck, GivesUpTheShufflesAndEndsWon) {
  play(GetParam().edit);
  EXPECT_TRUE(logged(LogType::ERROR, "could not be put out of order in 1000 shuffles"));
  EXPECT_FALSE(game->CanClick());
  EXPECT_TRUE(game->gameIsDead);
  EXPECT_EQ(filedMovie(), "c4o11g.mp4") << "ended at start, won";
}

// A single cloud is in order whatever it carries, so no shuffle can help it.
INSTANTIATE_TEST_SUITE_P(Clouds, Game11Stuck,
                         testing::Values(StuckCase{"One", [](BalloonWordGame& g) { g.clouds.resize(1); }},
                                         StuckCase{"AllAtOneDistance",
                                                   [](BalloonWordGame& g) {
                                                     // Three points, all 10 away from the reading point.
                                                     // With every distance tied, the array order decides
                                                     // the reading, and trading places changes nothing.
                                                     // The loop below indexes this array by cloud, so the
                                                     // scene may have no more than three clouds.
                                                     const Vec3 around[] = {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}};
                                                     for (size_t i = 0; i < g.clouds.size(); ++i)
                                                       g.clouds[i]->transform().setLocalPosition(
                                                           BalloonWordGame::READ_FROM + around[i]);
                                                   }}),
                         [](const testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

}  // namespace
