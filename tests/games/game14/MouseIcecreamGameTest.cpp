/*
 * Plays the scoop game through simulated clicks and stepped time, then compares the mouth, cone,
 * lives, sounds, log and curtain with what each click should cause. The picture's name drives a
 * question: "3_mere" asks for three scoops and names the clip "mere". Taps on the cone add scoops,
 * a tap on the top scoop takes one off, and the check button compares the stack with the count.
 * The fixture reads the game's live state, so a test must build its answer from the picture
 * current at that moment. Board and question count are changed through the callback given to
 * play(), because the game trims them to what it can ask.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "scenes/Game14Content.h"
#include "src/visual/ObjectSequence.h"
#include "tests/games/GamePlayTest.h"

using Games::Game14::MouseIcecreamGame;
using platform::SceneObject;
using scenes::Game14Content;
using VyrUtils::Visual::ObjectSequence;

namespace {

constexpr uint32_t NEUTRAL = 0, HAPPY = 1, SAD = 2;

// A board of pictures named as given, each showing nothing: the names are what the game reads.
ObjectSequence* pictures(const std::string& templateName, std::vector<std::string> names) {
  // A name already registered is not registered again, so a second call with other picture names
  // would still return the first board. Each different list therefore needs its own template name.
  // The builder holds its own copy of the names and does not depend on this call's argument
  // staying alive.
  if (!platform::Templates::isRegistered(templateName))
    platform::Templates::registerTemplate(templateName, [names](SceneObject& root) {
      auto& sequence = root.addComponent<ObjectSequence>();
      for (const auto& name : names) sequence.children.emplace_back(&SceneObject::create(name, &root));
    });
  return platform::Templates::get().prototypeComponent<ObjectSequence>(templateName);
}

class Game14 : public GamePlayTest<MouseIcecreamGame, Game14Content> {
 protected:
  // From a good check to the next question open: the stars, then the curtain down and up.
  static constexpr double NEXT_QUESTION = 3.0;

  Game14() { recordTransitions = false; }

  // Needs a current picture whose name starts with a number, since a name such as "x_mere" gives
  // no count to dereference.
  int count() const { return *MouseIcecreamGame::countOf(game->CurrentPicture()); }
  uint32_t mouth() const { return game->mouseMouth->CurrentChildIndex(); }
  ObjectSequence& globe() const { return *game->globe; }
  // The scoops shown now, bottom first.
  std::vector<ObjectSequence*> scoops(int state) const {
    // Child n of the globe holds n scoops, so this can read a state that is not on show. The
    // colour test relies on that to compare all four states while the cone is still empty.
    std::vector<ObjectSequence*> shown;
    auto& stack = globe().children[static_cast<size_t>(state)]->transform();
    for (int k = 0; k < stack.childCount(); ++k)
      shown.push_back(stack.child(k).sceneObject().getComponent<ObjectSequence>());
    return shown;
  }

  void tapCone(int times = 1) {
    for (int i = 0; i < times; ++i) click("Cornet");
  }
  // The top scoop, where it stands when the ice cream has `built` scoops.
  void tapScoop(int built) {
    // Scoops are stacked from child 0 upwards, so with three built the top one is child 2 of state
    // 3. `built` must be at least 1, as 0 would ask for child -1.
    auto& scoopsOf = globe().children[static_cast<size_t>(built)]->transform();
    clickAt(scoopsOf.child(built - 1).position());
  }
  void check() { click("CheckButton"); }
  // Empties the cone first, so the result does not depend on what was there: build(3) with one
  // scoop standing is one scoop tap and three cone taps. With scoops on the cone, call it only
  // while the game takes taps, because an ignored tap leaves the index unchanged and the loop
  // would not end.
  void build(int scoopCount) {
    while (game->CurrentGlobIndex() > 0) tapScoop(game->CurrentGlobIndex());
    tapCone(scoopCount);
  }
};

}  // namespace

TEST_F(Game14, ThreeGoodChecksWinWithEachPictureOnceAndTheCurtainBetween) {
  play();
  EXPECT_EQ(game->toAsk, 3);
  std::set<std::string> asked;
  for (int question = 1; question <= 3; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game->CanClick()) << "playable at once, no curtain before it";
    const std::string picture = game->CurrentPicture();
    EXPECT_TRUE(asked.insert(picture).second) << picture << " asked twice";
    EXPECT_EQ(playing(MouseIcecreamGame::clipOf(picture)), 1) << "the voice names the things";
    EXPECT_TRUE(logged(LogType::LOG, std::to_string(count())));
    EXPECT_EQ(game->CurrentObject()->CurrentChild()->name(), picture);
    EXPECT_EQ(globe().CurrentChildIndex(), 0u) << "the empty cone";

    tapCone(count());
    EXPECT_EQ(globe().CurrentChildIndex(), static_cast<uint32_t>(count()));
    // Drops earlier fades, so that entries 0 and 1 below belong to this question's curtain.
    fades.clear();
    // Taken before the check, as both the time limit in the loop and the delay to the first fade
    // are measured from here.
    const double checked = platform::Time::time();
    check();
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_EQ(mouth(), HAPPY);
    EXPECT_FALSE(game->CanClick());
    if (question == 3) break;
    // Steps frame by frame to prove that clicks stay closed up to the second fade and open again
    // by the frame that records it. The time limit makes a curtain that does not come fail the
    // test rather than hang it.
    while (fades.size() < 2) {
      ASSERT_FALSE(game->CanClick()) << "closed through the stars and the curtain";
      ASSERT_LT(platform::Time::time() - checked, NEXT_QUESTION);
      step();
    }
    EXPECT_TRUE(game->CanClick());
    EXPECT_EQ(fades[0].first, FadeState::VISIBLE);
    EXPECT_GT(fades[0].second - checked, 0.7);
    EXPECT_EQ(fades[1].first, FadeState::INVISIBLE);
    EXPECT_NEAR(fades[1].second - fades[0].second, 1.2, 2 * FRAME_STEP);
    EXPECT_EQ(game->Asked(), question);
    EXPECT_EQ(mouth(), NEUTRAL);
  }
  // The third good check does not start the outro by itself; it shows only after the following
  // second.
  EXPECT_TRUE(starts.empty());
  advance(1.0);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o14g.mp4"));
  EXPECT_EQ(lives(), 3);
}

TEST_F(Game14, WrongChecksDownToTheLastLifeLose) {
  play();
  for (int life = 2; life >= 0; --life) {
    SCOPED_TRACE(life);
    // Any number but the count is wrong: a count of 1 gets two scoops, the others get one. Tapping
    // straight onto the cone works because each wrong check has emptied it.
    tapCone(count() == 1 ? 2 : 1);
    check();
    EXPECT_EQ(lives(), life);
    if (life > 0) {
      EXPECT_EQ(playing("badFX"), 1);
    }
    advance(1.0);
  }
  EXPECT_EQ(std::count_if(console().begin(), console().end(),
                          [](auto& e) { return e.message.find("BAD!") != std::string::npos; }),
            2)
      << "the last life goes without the wrong sound and its log";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o14b.mp4"));
  // The outro has begun, so these clicks must not start a second one.
  tapCone();
  check();
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

TEST_F(Game14, TheConeAndTheScoopsKeepToTheStatesAndTheEmptyCheckCostsNothing) {
  play();
  struct Tap {
    const char* what;
    int times;
    uint32_t shown;
  };
  // Each row goes on from where the last one stopped: 0 stays 0, five cone taps stop at 4, one
  // scoop tap leaves 3, and two more leave 1.
  for (const Tap& t :
       {Tap{"scoop on the empty cone", 1, 0}, Tap{"cone", 5, 4}, Tap{"scoop", 1, 3}, Tap{"scoop", 2, 1}}) {
    SCOPED_TRACE(t.what);
    for (int i = 0; i < t.times; ++i) {
      // On the empty cone the index is 0, so max() aims at the place where the single scoop of
      // state 1 would stand.
      if (std::string(t.what) == "cone")
        tapCone();
      else
        tapScoop(std::max(game->CurrentGlobIndex(), 1));
    }
    EXPECT_EQ(globe().CurrentChildIndex(), t.shown);
    EXPECT_EQ(game->CurrentGlobIndex(), static_cast<int>(t.shown));
  }
  build(0);
  // Leaves only what the empty check writes for the two log assertions below.
  clearConsole();
  check();
  EXPECT_EQ(lives(), 3) << "the empty cone is no answer";
  EXPECT_FALSE(logged(LogType::LOG, "BAD!"));
  EXPECT_FALSE(logged(LogType::LOG, "GOOD!"));
  EXPECT_EQ(playing("badFX") + playing("goodFX"), 0);
  EXPECT_EQ(mouth(), NEUTRAL);
}

TEST_F(Game14, ACountOfTwoWantsTwoScoopsAndAWrongCheckEmptiesTheIceCreamWithASadSecond) {
  // With a single picture on the board the count is known to be 2, so one scoop tests too few and
  // three test too many.
  play([](MouseIcecreamGame& g) {
    g.objectsTemplate = pictures("Game14TestTwo", {"2_mere"});
    g.toAsk = 1;
  });
  ASSERT_EQ(game->CurrentPicture(), "2_mere");
  build(1);
  check();
  EXPECT_EQ(lives(), 2);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  EXPECT_EQ(globe().CurrentChildIndex(), 0u) << "a wrong check empties the ice cream";
  EXPECT_EQ(mouth(), SAD);
  EXPECT_TRUE(game->CanClick());
  advance(0.5);
  build(3);
  check();
  EXPECT_EQ(lives(), 1);
  EXPECT_EQ(globe().CurrentChildIndex(), 0u);
  // About 1.3 seconds after the first wrong check but only 0.8 after the second. A reset left over
  // from the first would already have cleared the mouth; the next 0.3 seconds take the second past
  // its own full second.
  advance(0.8);
  EXPECT_EQ(mouth(), SAD) << "the second wrong check restarted the second";
  advance(0.3);
  EXPECT_EQ(mouth(), NEUTRAL);
  build(2);
  check();
  EXPECT_EQ(playing("goodFX"), 1);
  EXPECT_EQ(mouth(), HAPPY);
  EXPECT_EQ(lives(), 1);
}

TEST_F(Game14, TheGoodCheckCancelsThePendingSadResetSoTheMouseSmilesUntilTheCurtainIsBlack) {
  // A second question is needed, as the loop below waits for the curtain that leads to it.
  play([](MouseIcecreamGame& g) { g.toAsk = 2; });
  tapCone(count() == 1 ? 2 : 1);
  check();
  EXPECT_EQ(mouth(), SAD);
  advance(0.5);
  build(count());
  check();
  int frames = 0;
  // Looks at the mouth in every frame, because a leftover reset would fire about half a second
  // after the good check. The cap of 300 frames ends the wait if no fade comes.
  while (fades.empty()) {
    ASSERT_EQ(mouth(), HAPPY) << "frame " << frames;
    step();
    ASSERT_LT(++frames, 300);
  }
  EXPECT_EQ(fades[0].first, FadeState::VISIBLE);
  EXPECT_GT(frames, static_cast<int>(1.0 / FRAME_STEP)) << "past the second of the cancelled reset";
  EXPECT_EQ(mouth(), NEUTRAL) << "back to neutral behind the black curtain";
}

TEST_F(Game14, ScoopKShowsOneColourInEveryStateAndTheFourDiffer) {
  play([](MouseIcecreamGame& g) { g.toAsk = 4; });
  std::set<std::vector<uint32_t>> draws;
  for (int question = 0; question < 4; ++question) {
    const auto fullest = scoops(Game14Content::SCOOPS);
    std::vector<uint32_t> colors;
    for (auto* scoop : fullest) colors.push_back(scoop->CurrentChildIndex());
    EXPECT_EQ(std::set<uint32_t>(colors.begin(), colors.end()).size(), 4u);
    // Scoop k must match the fullest stack in each state, so state 2 shows colors[0] and
    // colors[1]. Adding or removing a scoop then does not recolour the ones below it.
    for (int state = 1; state <= Game14Content::SCOOPS; ++state) {
      auto shown = scoops(state);
      ASSERT_EQ(shown.size(), static_cast<size_t>(state));
      for (int k = 0; k < state; ++k) EXPECT_EQ(shown[static_cast<size_t>(k)]->CurrentChildIndex(), colors[k]) << k;
    }
    draws.insert(colors);
    build(count());
    check();
    advance(NEXT_QUESTION);
  }
  // Equal draws collapse in the set, so this asks only that at least two of the four questions
  // differ. Two questions may share a draw.
  EXPECT_GT(draws.size(), 1u) << "the colours are drawn again for each question";
}

TEST_F(Game14, RelistenRepeatsTheNameOnlyOnceItHasEndedAndTapsWaitWhileCelebrating) {
  play();
  const std::string clip = MouseIcecreamGame::clipOf(game->CurrentPicture());
  click("RelistenButton");
  EXPECT_EQ(playing(clip), 1) << "not over the name still playing";
  // Long enough for the name to end, which the next assertion confirms before the button is tried
  // again.
  advance(4.0);
  ASSERT_EQ(playing(clip), 0);
  click("RelistenButton");
  EXPECT_EQ(playing(clip), 1);

  build(count());
  check();
  ASSERT_FALSE(game->CanClick());
  tapCone();
  EXPECT_EQ(game->CurrentGlobIndex(), count()) << "the ice cream waits for the next picture";
  // The first check logged "GOOD!" already, and that entry would hide whether the second one was
  // ignored.
  clearConsole();
  check();
  EXPECT_FALSE(logged(LogType::LOG, "GOOD!"));
}

TEST_F(Game14, MoreQuestionsThanPicturesAreCutWithAWarningAndEachPictureIsAskedOnce) {
  play([](MouseIcecreamGame& g) { g.toAsk = 20; });
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 20"));
  EXPECT_EQ(game->toAsk, 6);
  std::set<std::string> asked;
  for (int question = 0; question < 6; ++question) {
    EXPECT_TRUE(asked.insert(game->CurrentPicture()).second) << game->CurrentPicture();
    build(count());
    check();
    advance(NEXT_QUESTION);
  }
  EXPECT_EQ(asked.size(), 6u);
  ASSERT_TRUE(outroStarted("c4o14g.mp4"));
}

TEST_F(Game14, PicturesThatCannotBeAnsweredAreLoggedAndNeverAsked) {
  play([](MouseIcecreamGame& g) {
    g.objectsTemplate =
        pictures("Game14TestBad", {"x_mere", "0_pere", "7_prune", "2_lipsa", "3_mere", "fara", "1_pere"});
    g.toAsk = 20;
  });
  // The quotes match the whole name in the log. "x_mere" and "fara" have no count, 0 would be the
  // empty cone, and 7 is more than the four scoops the cone takes. "2_lipsa" has a count in range,
  // so its clip is what rules it out. Five of seven fall away, and toAsk goes from 20 to 2.
  for (const char* bad : {"\"x_mere\"", "\"0_pere\"", "\"7_prune\"", "\"2_lipsa\"", "\"fara\""})
    EXPECT_TRUE(logged(LogType::ERROR, bad)) << bad;
  EXPECT_EQ(game->toAsk, 2);
  std::set<std::string> asked;
  for (int question = 0; question < 2; ++question) {
    asked.insert(game->CurrentPicture());
    build(count());
    check();
    advance(NEXT_QUESTION);
  }
  EXPECT_EQ(asked, (std::set<std::string>{"3_mere", "1_pere"}));
  EXPECT_EQ(filedMovie(), "c4o14g.mp4");
}

TEST_F(Game14, PictureNamesSplitIntoACountAndAClip) {
  struct Case {
    const char* name;
    std::optional<int> count;
    const char* clip;
  };
  // The count is the whole part before the first underscore, so "3x" gives none rather than 3. The
  // clip is the part between the first and second underscore: "12_pere_mari" gives "pere", and "4"
  // gives an empty clip. No range is applied here, as 12 is returned although no cone can hold it.
  for (const Case& c : {Case{"3_mere", 3, "mere"}, Case{"12_pere_mari", 12, "pere"},
                        Case{"x_mere", std::nullopt, "mere"}, Case{"3x_mere", std::nullopt, "mere"},
                        Case{"_mere", std::nullopt, "mere"}, Case{"4", 4, ""}, Case{"", std::nullopt, ""}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MouseIcecreamGame::countOf(c.name), c.count);
    EXPECT_EQ(MouseIcecreamGame::clipOf(c.name), c.clip);
  }
}
