/*
 * Plays the marks game on its real scene by tapping the numbered buttons and moving game time with
 * advance. Tests read the right answer from the game's MarkCount, so they hold in whatever order
 * the counts come. A right answer shuts out taps until the next question is laid out, which is why
 * the lengths of the advances matter. Lives, sounds, logs, curtain times and the filed movie show
 * how the game took the taps.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game1Content.h"
#include "src/visual/ObjectSequence.h"
#include "tests/games/GamePlayTest.h"

using Games::Game1::DinoMarkGame;
using scenes::Game1Content;

namespace {

class Game1 : public GamePlayTest<DinoMarkGame, Game1Content> {
 protected:
  void tap(int number) { click("Button" + std::to_string(number)); }
};

}  // namespace

TEST_F(Game1, ThreeGoodAnswersWinWithEachCountOnceAndTheCurtainBetween) {
  DinoMarkGame& game = play();
  // A multiset keeps repeats, so counts of 8, 8 and 10 would not equal the expected 8, 9 and 10.
  std::multiset<int> counts;
  for (int question = 1; question <= 3; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick()) << "playable at once, no curtain before it";
    const int count = game.MarkCount();
    counts.insert(count);
    ASSERT_EQ(game.SpawnedMarks().size(), static_cast<size_t>(count));
    std::set<std::pair<float, float>> places;
    auto* dino = SceneObject::find("Dino")->getComponent<VyrUtils::Visual::ObjectSequence>();
    for (auto& mark : game.SpawnedMarks()) {
      EXPECT_EQ(mark->CurrentChildIndex(), dino->CurrentChildIndex()) << "the marks are the dinosaur's";
      places.insert({mark->transform().position().x, mark->transform().position().y});
    }
    EXPECT_EQ(places.size(), static_cast<size_t>(count)) << "no two marks share a place";

    // Emptied before the tap so the indexes below count this question's curtain alone, with black
    // at 1 and clear at 3.
    fades.clear();
    const double tapped = platform::Time::time();
    tap(count);
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_FALSE(game.CanClick());
    // Always a wrong number: 9 when the count is 8, otherwise 8. If the tap were let in, it would
    // cost a life.
    tap(count == 8 ? 9 : 8);
    EXPECT_EQ(lives(), 3) << "taps during the celebration are ignored";
    if (question < 3) {
      // The next question is due at black, 0.5 + 0.7 = 1.2 seconds after the tap. Looking at 1.1
      // and 1.3 brackets that moment, and the last advance reaches 2.5, just past the clear
      // curtain at 2.4.
      advance(1.1);
      EXPECT_FALSE(game.CanClick()) << "closed through the stars and the falling curtain";
      advance(0.2);
      EXPECT_TRUE(game.CanClick()) << "open again once the next question is laid out behind the curtain";
      advance(1.2);
      ASSERT_EQ(fades.size(), 4u);
      EXPECT_EQ(fades[1].first, FadeState::VISIBLE);
      EXPECT_NEAR(fades[1].second - tapped, 0.5 + 0.7, 2 * FRAME_STEP);
      EXPECT_EQ(fades[3].first, FadeState::INVISIBLE);
      EXPECT_NEAR(fades[3].second - tapped, 0.5 + 1.9, 2 * FRAME_STEP);
      EXPECT_EQ(game.Asked(), question + 1);
    }
  }
  EXPECT_EQ(counts, (std::multiset<int>{8, 9, 10}));
  EXPECT_TRUE(starts.empty());
  // The end is looked for at 1.4 and again at 1.6 seconds, on both sides of 0.5 for the stars plus
  // 1 for the wait.
  advance(1.4);
  EXPECT_TRUE(starts.empty()) << "the stars and a second's wait come first";
  advance(0.2);
  EXPECT_TRUE(logged(LogType::LOG, "end game good!"));
  ASSERT_TRUE(outroStarted("c4o1g.mp4"));
}

TEST_F(Game1, WrongAnswersDownToTheLastLifeLose) {
  DinoMarkGame& game = play();
  tap(1);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "bad click"));
  tap(1);
  EXPECT_EQ(lives(), 2) << "the same wrong button again costs nothing";
  EXPECT_EQ(playing("badFX"), 1) << "and plays no second sound";
  EXPECT_TRUE(game.CanClick());
  tap(2);
  EXPECT_EQ(lives(), 1);
  EXPECT_EQ(playing("badFX"), 2);
  // Gives the earlier wrong sounds time to end, so the count of 0 below speaks for the last tap.
  advance(0.5);
  tap(3);
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game.CanClick());
  ASSERT_TRUE(outroStarted("c4o1b.mp4"));
  tap(game.MarkCount());
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

TEST_F(Game1, MoreQuestionsThanTheContentCanTellApartAreCutToThreeWithAWarning) {
  DinoMarkGame& game = play([](DinoMarkGame& g) { g.toAsk = 5; });
  EXPECT_EQ(game.toAsk, 3);
  EXPECT_FALSE(messages(LogType::WARNING).empty());
  for (int question = 1; question <= 3; ++question) {
    tap(game.MarkCount());
    // 2.5 seconds outlast the stars and the whole curtain; after the last answer 1.6 are enough,
    // as no curtain follows.
    advance(question < 3 ? 2.5 : 1.6);
  }
  EXPECT_EQ(filedMovie(), "c4o1g.mp4");
}

TEST_F(Game1, RunningOutOfMarkPlacesEndsTheGameWonInsteadOfStuck) {
  DinoMarkGame& game = play([](DinoMarkGame& g) { g.markPositions.resize(8); });
  // Only a count of 8 fits; the first larger count ends the game at its layout, maybe the first.
  for (int question = 0; question < 3 && game.CanClick(); ++question) {
    // If the first count is larger than 8, this body never runs and the checks below hold straight
    // after play.
    ASSERT_EQ(game.MarkCount(), 8);
    tap(8);
    advance(2.5);
  }
  EXPECT_FALSE(game.CanClick());
  EXPECT_FALSE(messages(LogType::WARNING).empty());
  EXPECT_EQ(filedMovie(), "c4o1g.mp4");
}

TEST_F(Game1, AFingerTapsAsTheMouseClicksAndATapBesideTheButtonsDoesNothing) {
  DinoMarkGame& game = play();
  clickAt({0, -2.8f, 0});
  EXPECT_EQ(lives(), 3);
  EXPECT_THAT(playingOn("SFX"), testing::IsEmpty());
  const int wrong = game.MarkCount() == 1 ? 2 : 1;
  touch(*SceneObject::find("Button" + std::to_string(wrong)));
  EXPECT_EQ(lives(), 2);
  // Exactly one sound here, but Contains further down, since no time passes between the touches
  // and the wrong sound may still be playing.
  EXPECT_THAT(playingOn("SFX"), testing::ElementsAre("badFX"));
  touch(*SceneObject::find("Button" + std::to_string(game.MarkCount())));
  EXPECT_FALSE(game.CanClick());
  EXPECT_THAT(playingOn("SFX"), testing::Contains("goodFX"));
}
