#include <gmock/gmock.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/Blinker.h"

using Games::Blinker;
using platform::Color;
using platform::LogType;
using platform::SpriteRenderer;

namespace {
const Color WHITE = Color::white();
const Color FAINT{1, 1, 1, 0.8f};

struct Change {
  double at;
  Color color;
};

class BlinkerTest : public platform::testing::EngineTest {
 protected:
  Blinker& blinker(bool hideAfterDisplay = false) {
    platform::Engine::BuildScope build(engine());
    auto& o = object("Box");
    o.addComponent<SpriteRenderer>();
    auto& b = o.addComponent<Blinker>();
    b.hideAfterDisplay = hideAfterDisplay;
    return b;
  }
  static Color color(Blinker& b) { return b.sceneObject().getComponent<SpriteRenderer>()->color(); }
  // Each change of colour over `seconds`, with the time it was first seen.
  std::vector<Change> watch(Blinker& b, double seconds) {
    std::vector<Change> out;
    Color last = color(b);
    double end = platform::Time::time() + seconds;
    while (platform::Time::time() < end) {
      step();
      if (color(b) == last) continue;
      last = color(b);
      out.push_back({platform::Time::time(), last});
    }
    return out;
  }
  // Changes alternate between the two colours, starting with `first` about `from`, one blink
  // duration apart; a wait ends on the first frame at or after its time, so up to a frame late.
  static void expectBlinking(const std::vector<Change>& changes, Color first, double from, size_t count) {
    ASSERT_GE(changes.size(), count);
    for (size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(changes[i].color, (i % 2 == 0) == (first == WHITE) ? WHITE : FAINT);
      double since = i == 0 ? changes[0].at - from : changes[i].at - changes[i - 1].at;
      EXPECT_NEAR(since, i == 0 ? 0 : 0.3, FRAME_STEP + 1e-6);
    }
  }
};
}  // namespace

TEST_F(BlinkerTest, AlternatesEveryBlinkDurationAndFreezesWhenSwitchedOff) {
  Blinker& b = blinker();
  step(5);
  EXPECT_EQ(color(b), WHITE);
  b.blink = true;
  double on = platform::Time::time();
  auto changes = watch(b, 1.3);
  expectBlinking(changes, FAINT, on, 4);

  b.blink = false;
  Color frozen = color(b);
  EXPECT_TRUE(watch(b, 1.0).empty());
  EXPECT_EQ(color(b), frozen);
}

TEST_F(BlinkerTest, EveryActivationStartsAgainFromTheFullColour) {
  Blinker& b = blinker();
  b.blink = true;
  auto changes = watch(b, 0.1);
  ASSERT_EQ(color(b), FAINT);

  // Blink off while faint: the sprite keeps faint, and coming back shows the full colour.
  b.blink = false;
  b.sceneObject().setActive(false);
  step();
  b.sceneObject().setActive(true);
  EXPECT_EQ(color(b), WHITE);

  // Blink on while faint: the restarted blink begins from full at once, on its own timeline.
  b.blink = true;
  watch(b, 0.1);
  ASSERT_EQ(color(b), FAINT);
  b.sceneObject().setActive(false);
  step(7);
  b.sceneObject().setActive(true);
  double back = platform::Time::time();
  EXPECT_EQ(color(b), FAINT) << "full, then at once the first change";
  changes = watch(b, 1.0);
  ASSERT_GE(changes.size(), 2u);
  EXPECT_EQ(changes[0].color, WHITE);
  EXPECT_NEAR(changes[0].at - back, 0.3, FRAME_STEP + 1e-6);

  // Re-enabling only the component replaces its running blink rather than adding a second one.
  b.setEnabled(false);
  b.setEnabled(true);
  double enabled = platform::Time::time();
  expectBlinking(watch(b, 1.0), WHITE, enabled + 0.3, 3);
}

TEST_F(BlinkerTest, HideAfterDisplayKeepsTheSpriteTransparentWhileNotBlinking) {
  Blinker& b = blinker(true);
  step();
  EXPECT_EQ(color(b), Color::clear());
  b.sceneObject().getComponent<SpriteRenderer>()->setColor(Color::red());
  step();
  EXPECT_EQ(color(b), Color::clear()) << "even after other code set a colour";

  b.blink = true;
  double on = platform::Time::time();
  expectBlinking(watch(b, 1.0), WHITE, on, 3);
}

TEST_F(BlinkerTest, WithoutASpriteRendererItWarnsAndBlinksOnceOneIsGiven) {
  Blinker* b = nullptr;
  {
    platform::Engine::BuildScope build(engine());
    b = &object("Bare").addComponent<Blinker>();
    b->blink = true;
    b->hideAfterDisplay = true;
  }
  step(30);
  EXPECT_THAT(messages(LogType::WARNING), ::testing::ElementsAre("Blinker on Bare has no sprite renderer to blink"));

  auto& given = object("Given").addComponent<SpriteRenderer>();
  b->blinkerRenderer = &given;
  std::vector<Color> seen;
  for (int i = 0; i < 60; ++i) {
    step();
    if (seen.empty() || !(seen.back() == given.color())) seen.push_back(given.color());
  }
  ASSERT_GE(seen.size(), 3u) << "a second of blinking";
  EXPECT_THAT(std::vector<Color>(seen.begin(), seen.begin() + 3), ::testing::ElementsAre(WHITE, FAINT, WHITE));
}
