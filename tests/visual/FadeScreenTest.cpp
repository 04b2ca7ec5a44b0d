/*
 * Drives a full-screen curtain through fades and checks the events it raises, its state, its
 * colour and whether its object is active. Each curtain made by the fixture reports into one
 * shared list, with the game time of each event, and the tests advance the clock and compare that
 * list with the expected order. A fade raises IN_TRANSITION when it starts and its end state when
 * it finishes, so a full in-and-out gives four entries. Refused calls show up as console warnings
 * instead.
 */
#include <gmock/gmock.h>

#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/FadeScreen.h"

using namespace VyrUtils::Visual::FadeScreen;
using platform::LogType;
using ::testing::ElementsAre;

namespace {

struct Seen {
  FadeState state;
  double at;
  bool operator==(const Seen&) const = default;
};

class Fades : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::SortingLayer::add("foreground9");
  }
  FadeScreen& curtain(FadeState initial = FadeState::INVISIBLE) {
    FadeScreen& f = FadeScreen::CreateFadeScreen(initial, "foreground9");
    // The handler is attached after the curtain is created, so anything raised during creation
    // would not be recorded. It captures the fixture, which therefore has to outlive the curtain's
    // events.
    f.FadeEvent.subscribe([this](FadeScreen&, FadeState s) { seen.push_back({s, platform::Time::time()}); });
    return f;
  }
  // Drops the times, for tests where only the order of events matters.
  std::vector<FadeState> states() const {
    std::vector<FadeState> out;
    for (auto& s : seen) out.push_back(s.state);
    return out;
  }
  platform::Color color(FadeScreen& f) { return f.sceneObject().getComponent<platform::SpriteRenderer>()->color(); }
  std::vector<Seen> seen;
};

}  // namespace

TEST_F(Fades, FadeInOutRaisesFourEventsOnTheGamesTimeline) {
  FadeScreen& f = curtain();
  EXPECT_FALSE(f.sceneObject().activeSelf());
  EXPECT_EQ(f.sceneObject().name(), "FadeScreen");
  EXPECT_EQ(f.sceneObject().getComponent<platform::SpriteRenderer>()->sortingLayerName(), "foreground9");
  EXPECT_EQ(f.transform().localScale(), (platform::Vec3{3552, 2000, 1}));
  f.FadeInOut(0.7f, 0.5f);
  advance(2.0);
  ASSERT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE, FadeState::IN_TRANSITION,
                                              FadeState::INVISIBLE}));
  // A fade can only end on a frame, so an event may come up to one frame away from its nominal
  // time.
  const double frame = FRAME_STEP + 1e-9;
  // The fade-in ends at 0.7 s, the hold of 0.5 s takes it to 1.2 s, and the fade-out of 0.7 s ends
  // at 1.9 s.
  EXPECT_NEAR(seen[1].at, 0.7, frame);
  EXPECT_NEAR(seen[2].at, 1.2, frame);
  EXPECT_NEAR(seen[3].at, 1.9, frame);
  EXPECT_EQ(f.CurrentState(), FadeState::INVISIBLE);
  EXPECT_FALSE(f.sceneObject().activeSelf());
  EXPECT_EQ(color(f).a, 0.0f);
}

TEST_F(Fades, AFadeWhileOneRunsOrAfterAKillIsRefusedWithAWarning) {
  FadeScreen& f = curtain();
  f.FadeIn(0.7f);
  f.FadeOut(0.7f);
  f.FadeInOut(0.7f, 0.5f);
  EXPECT_EQ(messages(LogType::WARNING),
            std::vector<std::string>(2, "Cannot start new fade operation because one is already in progress!"));
  // Lets the 0.7 s fade-in finish, so the kill finds nothing running and the later refusal is due
  // to the kill alone.
  advance(1.0);
  f.KillFade(FadeState::INVISIBLE, false);
  clearConsole();
  seen.clear();
  f.FadeIn(0.7f);
  EXPECT_THAT(messages(LogType::WARNING),
              ElementsAre("Fade screen instance cannot be re-used after kill! Method call will be ignored!"));
  EXPECT_TRUE(seen.empty());
}

TEST_F(Fades, ASecondFadeInOutDuringTheHoldRestartsTheFadeInAndTheCurtainStillClears) {
  FadeScreen& f = curtain();
  f.FadeInOut(0.7f, 0.5f);
  advance(1.0);  // black, holding
  ASSERT_EQ(f.CurrentState(), FadeState::VISIBLE);
  // At 1.0 s the first call's fade-out is still pending for 1.2 s. The new call has to replace it:
  // if it stayed, it would fall into the second fade-in and bring a warning or extra events.
  f.FadeInOut(0.7f, 0.5f);
  EXPECT_EQ(color(f).a, 0.0f) << "the second fade-in starts from clear";
  advance(3.0);
  EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE, FadeState::IN_TRANSITION,
                                              FadeState::VISIBLE, FadeState::IN_TRANSITION, FadeState::INVISIBLE}));
  EXPECT_EQ(f.CurrentState(), FadeState::INVISIBLE);
  EXPECT_FALSE(f.sceneObject().activeSelf());
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(Fades, AFadeOutDueBeforeTheFadeInEndsWaitsForItInsteadOfLeavingTheCurtainBlack) {
  FadeScreen& f = curtain();
  // The fade-out is due at fade-in time plus hold, here 0.7 - 0.5 = 0.2 s. The four events in
  // their usual order show that it was put off until the fade-in had ended.
  f.FadeInOut(0.7f, -0.5f);  // the fade-out falls due at 0.2 s, in the middle of the fade-in
  advance(2.0);
  EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::VISIBLE, FadeState::IN_TRANSITION,
                                              FadeState::INVISIBLE}));
  EXPECT_EQ(f.CurrentState(), FadeState::INVISIBLE);
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(Fades, KillCompletesTheRunningFadeFirst) {
  FadeScreen& f = curtain(FadeState::VISIBLE);
  f.FadeOut(0.7f);
  advance(0.3);
  // The fade is 0.3 s into its 0.7 s. The kill first finishes it, which raises INVISIBLE, and then
  // sets the requested VISIBLE silently because the second argument is false.
  f.KillFade(FadeState::VISIBLE, false);
  EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::INVISIBLE}));
  EXPECT_FALSE(f.sceneObject().activeSelf());
  EXPECT_EQ(f.CurrentState(), FadeState::VISIBLE);
  EXPECT_EQ(color(f), (platform::Color{0, 0, 0, 1}));
  // Runs past 0.7 s, when the fade would have ended by itself, to show that the killed fade raises
  // nothing more.
  advance(1.0);
  EXPECT_EQ(seen.size(), 2u);

  FadeScreen& g = curtain();
  seen.clear();
  // With true, the state set by the kill is announced, even though no fade was running.
  g.KillFade(FadeState::INVISIBLE, true);
  EXPECT_EQ(states(), std::vector<FadeState>{FadeState::INVISIBLE});
  // IN_TRANSITION is not a state a curtain can be left in, so it is rejected as an argument.
  EXPECT_THROW(g.KillFade(FadeState::IN_TRANSITION, true), std::invalid_argument);
}

TEST_F(Fades, ACurtainMadeVisibleIsInactiveAndItsFirstFadeOutStartsFromBlack) {
  FadeScreen& f = curtain(FadeState::VISIBLE);
  EXPECT_FALSE(f.sceneObject().activeSelf());
  EXPECT_EQ(color(f), (platform::Color{0, 0, 0, 1}));
  // A frame passes without an event: being created VISIBLE sets the state and colour but starts
  // nothing, and the object stays inactive until a fade activates it.
  step();
  EXPECT_TRUE(seen.empty());
  f.FadeOut(0.5f);
  EXPECT_TRUE(f.sceneObject().activeSelf());
  advance(0.6);
  EXPECT_EQ(states(), (std::vector<FadeState>{FadeState::IN_TRANSITION, FadeState::INVISIBLE}));
}
