/*
 * Plays the flower and shape game by tapping flowers and advancing a stepped clock. Each question
 * asks for one shape by voice; the right flower sends the bee flying to it, then fades, and only
 * then does the next question open. The waits are therefore computed from the distance between bee
 * and shape, and have to be taken before the tap, while the bee is still at its start. Setups
 * passed to play() change question counts, flowers, shapes or clips before the game begins.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/Game17Content.h"
#include "tests/games/GamePlayTest.h"

using Games::Game17::FlowerBeeShapeGame;
using platform::Vec3;
using scenes::Game17Content;

namespace {

// Helpers that follow the current question: asked() and wrong() give other flowers once the next
// shape is asked, so tests keep a reference when they need the old one.
class Game17 : public GamePlayTest<FlowerBeeShapeGame, Game17Content> {
 protected:
  SceneObject& flower(size_t i) const { return *game->Flowers[i]; }
  SceneObject& asked() const { return flower(static_cast<size_t>(game->AskedShapeIndex())); }
  SceneObject& wrong(size_t nth = 0) const {
    // The countdown sits last in the condition, so it moves only on active flowers that are not
    // asked for. With flower 0 asked, wrong(1) passes over flower 1 and returns flower 2.
    for (size_t i = 0; i < game->Flowers.size(); ++i)
      if (static_cast<int>(i) != game->AskedShapeIndex() && game->Flowers[i]->activeSelf() && nth-- == 0)
        return flower(i);
    throw std::logic_error("no such flower");
  }
  static SceneObject& look(const SceneObject& f) { return *FlowerBeeShapeGame::LookSequence(f)->CurrentChild(); }
  static SceneObject& shape(const SceneObject& f) { return *FlowerBeeShapeGame::ShapeSequence(f)->CurrentChild(); }
  // Clicks the flower's current look, the child on show, and not the flower object itself.
  void tap(const SceneObject& f) { click(look(f)); }
  Vec3 beeAt() const { return game->Bee->transform().position(); }
  // The flight to the asked shape and the fade after it, with a frame to spare.
  double flightAndFade() const {
    // Time over distance is the pace in seconds per unit: at 0.3 s for 1 unit, a flight of 2 units
    // takes 0.6 s. The fade and three frames are added on top.
    return (shape(asked()).transform().position() - beeAt()).length() * game->time / game->distance +
           FlowerBeeShapeGame::FADE_SECONDS + 3 * FRAME_STEP;
  }
  void answer() {
    // Has to come before the tap, which sets the bee moving and shortens the distance measured.
    const double wait = flightAndFade();
    tap(asked());
    advance(wait);
  }
  int logCount(const std::string& text) const {
    int n = 0;
    // Counts whole messages equal to the text, so a longer line that merely contains the shape's
    // name is not counted.
    for (auto& m : messages(LogType::LOG)) n += m == text;
    return n;
  }
};

}  // namespace

TEST_F(Game17, FiveGoodTapsWinAfterTheFifthFlight) {
  play();
  ASSERT_EQ(game->toAsk, 5);
  for (int question = 1; question <= 5; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game->CanClick());
    EXPECT_EQ(game->Asked(), question) << "counted when asked";
    EXPECT_EQ(game->CurrentSongName(), shape(asked()).name());
    EXPECT_TRUE(logged(LogType::LOG, "Asking for: " + game->CurrentSongName()));
    EXPECT_THAT(playingOn("VOICE"), testing::Contains(game->CurrentSongName()));
    // Kept before the tap because asked() means the next flower by the time the landing is
    // checked.
    const Vec3 target = shape(asked()).transform().position();
    const double wait = flightAndFade();
    tap(asked());
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_FALSE(game->CanClick());
    // The fifth flight is not waited for here, so that the check after the loop can show the movie
    // does not start while the bee is under way.
    if (question < 5) {
      advance(wait);
      EXPECT_LT((beeAt() - target).length(), 1e-3f) << "the bee stays where it landed";
    }
  }
  EXPECT_TRUE(starts.empty());
  advance(6.0);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o17g.mp4"));
  EXPECT_EQ(lives(), 3);
}

TEST_F(Game17, WrongTapsLoseAndARepeatIsSilent) {
  play();
  tap(wrong(0));
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  tap(wrong(0));
  EXPECT_EQ(lives(), 2) << "the same wrong flower again costs nothing";
  EXPECT_EQ(playing("badFX"), 1);
  tap(wrong(1));
  EXPECT_EQ(lives(), 1);
  // Gives the earlier wrong sounds time to end, so that none playing afterwards is down to the
  // last tap.
  advance(0.5);
  tap(wrong(2));
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o17b.mp4"));
  tap(asked());
  EXPECT_EQ(playing("goodFX"), 0) << "nothing after the end";
}

TEST_F(Game17, TheFlightLastsDistanceTimesPaceAndTurnsTheBeeTowardsTheShape) {
  struct Case {
    float beeRightOfShape;
    float xScale;
  };
  // Only a bee to the right of the shape gets x scale 1. Straight above it, at offset 0, it gets
  // -1, the same as from the left.
  for (const Case& c : {Case{2.0f, 1}, Case{0.0f, -1}, Case{-3.0f, -1}}) {
    SCOPED_TRACE(c.beeRightOfShape);
    play();
    const Vec3 target = shape(asked()).transform().position();
    game->Bee->transform().setPosition({target.x + c.beeRightOfShape, 3.5f, 0});
    // Starting from -1 makes the first case a real flip, and the odd y and z values show that
    // turning leaves them alone.
    game->Bee->transform().setLocalScale({-1, 0.8f, 0.9f});
    // The pace is written out here and not read from the game, so a change to the scene's values
    // makes this test fail.
    const double flight = (target - beeAt()).length() * 0.3 / 1.0;
    // Taken before the tap. The loop below steps until the bee is within 0.001 of the shape and
    // gives up after 10 s, so a bee that does not arrive fails the time check and does not hang
    // the test.
    const double tapped = platform::Time::time();
    tap(asked());
    EXPECT_EQ(game->Bee->transform().localScale(), Vec3(c.xScale, 0.8f, 0.9f));
    while ((beeAt() - target).length() > 1e-3f && platform::Time::time() - tapped < 10) step();
    EXPECT_NEAR(platform::Time::time() - tapped, flight, 2 * FRAME_STEP);
  }
}

TEST_F(Game17, TapsWaitOutTheFlightAndTheFadeAfterWhichTheFlowerIsHalfSeen) {
  play();
  SceneObject& found = asked();
  // Takes the fade and the spare frames off again, leaving the flight alone.
  const double flight = flightAndFade() - FlowerBeeShapeGame::FADE_SECONDS - 3 * FRAME_STEP;
  tap(found);
  advance(flight / 2);
  tap(wrong(0));
  EXPECT_EQ(lives(), 3) << "ignored through the flight";
  // Ends 0.1 s after landing, inside the fade; the 0.2 s that follow reach 0.3 s, past it. The
  // fade's length has to lie between the two for these checks to hold.
  advance(flight / 2 + 0.1);
  tap(wrong(0));
  EXPECT_EQ(lives(), 3) << "and through the fade";
  EXPECT_FALSE(game->CanClick());
  advance(0.2);
  EXPECT_TRUE(game->CanClick()) << "the next shape is asked";
  auto renderers = found.getComponentsInChildren<platform::SpriteRenderer>(false);
  // Without this, an empty list would let the colour loop pass with nothing checked.
  ASSERT_FALSE(renderers.empty());
  for (auto* r : renderers) EXPECT_EQ(r->color(), platform::Color(1, 1, 1, 0.5f)) << r->sceneObject().name();
  EXPECT_EQ(playing("badFX"), 0);

  // The next tap counts as wrong only if another shape is asked now.
  ASSERT_NE(&asked(), &found);
  tap(found);
  EXPECT_EQ(lives(), 2) << "a found flower is wrong for another shape";
  EXPECT_EQ(playing("badFX"), 1);
}

TEST_F(Game17, EveryFlowerCarriesItsOwnShapeAndNoneIsAskedTwice) {
  // Six questions use up all the flowers, so a repeat would leave the set below short of six.
  play([](FlowerBeeShapeGame& g) { g.toAsk = 6; });
  std::set<std::string> shapes;
  for (size_t i = 0; i < 6; ++i) shapes.insert(shape(flower(i)).name());
  EXPECT_EQ(shapes.size(), 6u);
  std::set<int> askedFlowers;
  for (int question = 0; question < 6; ++question) {
    askedFlowers.insert(game->AskedShapeIndex());
    answer();
  }
  EXPECT_EQ(askedFlowers.size(), 6u);
  advance(1.0);
  EXPECT_EQ(filedMovie(), "c4o17g.mp4");
}

TEST_F(Game17, RelistenReplaysTheShapeOnlyWhenItIsNotPlayingAndNotDuringTheFlight) {
  play();
  const std::string name = game->CurrentSongName();
  ASSERT_EQ(playing(name), 1);
  ASSERT_EQ(logCount(name), 1);
  click("RelistenButton");
  EXPECT_EQ(playing(name), 1) << "not started again while playing";
  EXPECT_EQ(logCount(name), 2) << "the name is logged either way";
  // Long enough for the clip to end, which is what makes the button start it again.
  advance(4.0);
  ASSERT_EQ(playing(name), 0);
  click("RelistenButton");
  EXPECT_EQ(playing(name), 1);
  advance(4.0);
  tap(asked());
  click("RelistenButton");
  EXPECT_EQ(playing(name), 0) << "taps are off through the flight";
  // Three entries: the question itself and two presses. The press during the flight is not even
  // logged.
  EXPECT_EQ(logCount(name), 3);
}

TEST_F(Game17, MoreAsksThanFlowersAreCutToSix) {
  // There are six flowers and none is asked twice, so eight questions cannot be filled.
  play([](FlowerBeeShapeGame& g) { g.toAsk = 8; });
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 8"));
  EXPECT_EQ(game->toAsk, 6);
  for (int question = 0; question < 6; ++question) {
    ASSERT_TRUE(game->CanClick()) << question;
    answer();
  }
  advance(1.0);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o17g.mp4"));
  EXPECT_FALSE(logged(LogType::EXCEPTION, ""));
}

TEST_F(Game17, UnequalFlowersAndShapesPlayTheSmallerWithAnError) {
  play([](FlowerBeeShapeGame& g) { g.Flowers.pop_back(); });
  EXPECT_TRUE(logged(LogType::ERROR, "5 flowers and 6 shapes"));
  EXPECT_TRUE(game->CanClick());
  answer();
  // One answer given and the count is 2, because a question counts as soon as it is asked.
  EXPECT_EQ(game->Asked(), 2);

  play([](FlowerBeeShapeGame& g) {
    g.toAsk = 6;
    for (auto& f : g.Flowers) {
      auto* shapes = FlowerBeeShapeGame::ShapeSequence(*f);
      // The shape is destroyed while the list still leads to it; then its entry is dropped, so
      // that the sequence holds five and no reference to a dead object.
      platform::destroyImmediate(shapes->children.back().get());
      shapes->children.pop_back();
    }
  });
  EXPECT_TRUE(logged(LogType::ERROR, "6 flowers and 5 shapes should be as many; playing 5"));
  EXPECT_FALSE(flower(5).activeSelf()) << "the flower without a shape of its own is left out";
  EXPECT_EQ(game->toAsk, 5);
  for (int question = 0; question < 5; ++question) {
    // Indices 0 to 4 have a shape; 5 is the flower left out and must not be asked.
    ASSERT_LT(game->AskedShapeIndex(), 5);
    answer();
  }
  advance(1.0);
  EXPECT_EQ(filedMovie(), "c4o17g.mp4");
}

TEST_F(Game17, AShapeWithoutAClipIsAskedInSilenceWithAWarning) {
  play([](FlowerBeeShapeGame& g) {
    // Asking all six makes sure the shape without a clip comes up, whatever the order.
    g.toAsk = 6;
    std::erase_if(g.Clips, [](auto& c) { return c->name() == "stea"; });
  });
  EXPECT_TRUE(logged(LogType::WARNING, "No clip names the shape stea"));
  // Records that the silent branch was reached; otherwise the loop could pass without testing it.
  bool silent = false;
  for (int question = 0; question < 6; ++question) {
    if (game->CurrentSongName() == "stea") {
      silent = true;
      EXPECT_THAT(playingOn("VOICE"), testing::IsEmpty());
    } else {
      EXPECT_EQ(playing(game->CurrentSongName()), 1);
    }
    answer();
  }
  EXPECT_TRUE(silent);
  advance(1.0);
  EXPECT_EQ(filedMovie(), "c4o17g.mp4");
}
