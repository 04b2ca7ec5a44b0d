/*
 * Checks how video controls slide in and out of view, first driven by a VideoControlsManager
 * reacting to the mouse and then by calling the element directly. The tests step engine time and
 * compare the `showing` flag and the position along the way. Positions in mid-slide and moments of
 * change depend on frame boundaries, so they're compared with tolerances, while finished slides
 * are compared with their end values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "src/video/VideoControlElement.h"
#include "src/video/VideoControlsManager.h"
#include "src/video/VideoTester.h"

namespace video {
namespace {

using platform::Vec2;
using platform::Vec3;

// The default slide covers 2 units in 0.5 s, which is 4 units per second, so 0.07 allows for about
// 0.0175 s of timing difference.
constexpr float NEAR = 0.07f;  // a frame's worth of the slide

class ControlsTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    // The pointer gets a known resting place before a manager exists, so a later move to (300,
    // 200) is a real change of position.
    input->moveMouse({100, 100});
    step();
  }
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
  }

  // A world object seen at (0, 0, 0) and hidden two units below.
  VideoControlElement& worldElement() {
    auto& o = object("Bar");
    auto& e = o.addComponent<VideoControlElement>();
    e.visiblePosition = {0, 0, 0};
    e.hiddenPosition = {0, -2, 0};
    return e;
  }
  // The element is assigned before the step, so the manager has it from its first frame.
  VideoControlsManager& manager(VideoControlElement& element) {
    auto& m = object("Controls").addComponent<VideoControlsManager>();
    m.elements = {&element};
    step();
    return m;
  }
  float y(const VideoControlElement& e) const { return e.sceneObject().transform().position().y; }
  // Steps until the element's showing flag changes; the time it changed.
  double untilFlips(const VideoControlElement& e, double limit) {
    // The flag is remembered at the call, so this works for hiding and showing alike. On reaching
    // the limit it also returns the current time, so callers check `showing` separately to tell a
    // change from a timeout.
    const bool was = e.showing;
    const double until = platform::Time::time() + limit;
    while (e.showing == was && platform::Time::time() < until) step();
    return platform::Time::time();
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
};

TEST_F(ControlsTest, DefaultsHideFourSecondsAfterTheLastMovementInHalfASecond) {
  auto& element = worldElement();
  auto& controls = manager(element);
  EXPECT_EQ(controls.moveSpeed, 0.5f);
  EXPECT_EQ(controls.inputDelay, 4.0f);
  const double since = controls.lastInput;

  advance(2);
  input->moveMouse({300, 200});
  step();
  const double moved = platform::Time::time();
  EXPECT_NEAR(controls.lastInput, moved, 1e-4);
  EXPECT_EQ(controls.lastMousePosition, (Vec3{300, 200, 0}));
  // Shows that the movement replaced the starting time: about two seconds have passed, so the
  // hiding below is measured from `moved` and not from `since`.
  EXPECT_GT(moved, since + 1.9);

  const double hiddenAt = untilFlips(element, 10);
  EXPECT_FALSE(element.showing);
  EXPECT_NEAR(hiddenAt, moved + 4, 2 * FRAME_STEP);
  // The flag flips when the slide begins, while the element is still at its visible place. Half of
  // the 0.5 s later it is at -1, halfway to -2.
  EXPECT_NEAR(y(element), 0, NEAR);
  advance(0.25);
  EXPECT_NEAR(y(element), -1, NEAR);
  // The extra frame makes sure that the slide has passed its end, where the position is exact.
  advance(0.25 + FRAME_STEP);
  EXPECT_FLOAT_EQ(y(element), -2);
  advance(3);
  EXPECT_FALSE(element.showing) << "stays hidden without input";

  input->moveMouse({310, 200});
  step();
  EXPECT_TRUE(element.showing);
  advance(0.25);
  EXPECT_NEAR(y(element), -1, NEAR);
  advance(0.25 + FRAME_STEP);
  EXPECT_FLOAT_EQ(y(element), 0);
}

TEST_F(ControlsTest, AHeldButtonCountsAsInputAndAHalfWaySlideBackTakesHalfTheTime) {
  auto& element = worldElement();
  manager(element);
  untilFlips(element, 10);
  advance(0.25);
  const float halfWay = y(element);
  EXPECT_NEAR(halfWay, -1, NEAR);

  input->pressMouse(0);
  step();
  EXPECT_TRUE(element.showing);
  // Stopped where it was, not thrown to the end, then back the other way.
  EXPECT_NEAR(y(element), halfWay, NEAR);
  // One of the two units is left, so the way back takes 0.25 s. After 0.125 s half of that is
  // done, leaving the element near -0.5.
  advance(0.125);
  EXPECT_NEAR(y(element), halfWay / 2, NEAR);
  advance(0.125 + FRAME_STEP);
  EXPECT_FLOAT_EQ(y(element), 0);

  // Six seconds is longer than the four-second delay and the pointer rests, so only the held
  // button can keep the element showing.
  advance(6);
  EXPECT_TRUE(element.showing) << "held without moving";
  input->releaseMouse(0);
  step();
  const double released = platform::Time::time();
  EXPECT_NEAR(untilFlips(element, 10), released + 4, 2 * FRAME_STEP);
  EXPECT_FALSE(element.showing);
}

TEST_F(ControlsTest, AUiElementSlidesItsAnchoredPosition) {
  auto& canvas = object("Canvas");
  canvas.addComponent<platform::Canvas>();
  auto& frame = object("Frame", &canvas);
  auto& rect = platform::RectTransform::require(frame);
  rect.setAnchoredPosition({40, 0});
  auto& element = frame.addComponent<VideoControlElement>();
  element.visiblePosition = {40, 0, 0};
  // The z of 5 has no place in a two-dimensional anchored position, so the finished slide is
  // expected at (40, -90).
  element.hiddenPosition = {40, -90, 5};

  element.Hide(1);
  advance(0.5);
  EXPECT_NEAR(rect.anchoredPosition().y, -45, 2);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 40);
  advance(0.5 + FRAME_STEP);
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{40, -90}));
  EXPECT_FALSE(element.showing);
  element.Show(1);
  EXPECT_TRUE(element.showing);
  advance(1 + FRAME_STEP);
  EXPECT_EQ(rect.anchoredPosition(), (Vec2{40, 0}));
}

TEST_F(ControlsTest, KillingASlideStopsItWhereItIsOrAtItsEnd) {
  auto& element = worldElement();
  element.Hide(1);
  advance(0.5);
  const float stopped = y(element);
  element.killCurrent(false);
  advance(1);
  EXPECT_FLOAT_EQ(y(element), stopped);

  element.Show(1);
  step();
  // After a single frame of a one-second slide the element is still far from its end, so reaching
  // 0 shows that `true` jumps to the target.
  element.killCurrent(true);
  EXPECT_FLOAT_EQ(y(element), 0);
  element.killCurrent(true);  // nothing left to stop
  EXPECT_FLOAT_EQ(y(element), 0);
}

TEST_F(ControlsTest, EqualPositionsRaiseTheTimeCalculatorsError) {
  auto& element = object("Same").addComponent<VideoControlElement>();
  element.visiblePosition = element.hiddenPosition = {1, 1, 0};
  EXPECT_THROW(element.Hide(0.5f), std::invalid_argument);
  // The target {3, 3, 0} differs from both stored positions, yet the call throws: the error comes
  // from the zero distance between the visible and hidden positions.
  EXPECT_THROW(element.SetPosition(0.5f, {3, 3, 0}), std::invalid_argument);
  // A manager's frame survives it: the engine logs the error and goes on.
  auto& controls = object("Controls").addComponent<VideoControlsManager>();
  controls.elements = {&element};
  // The short delay brings the failing hide within the half second stepped below.
  controls.inputDelay = 0.1f;
  advance(0.5);
  EXPECT_TRUE(logged(platform::LogType::EXCEPTION, "Distance and/or time cannot be 0"));
}

TEST_F(ControlsTest, TheTesterDoesNothing) {
  auto& o = object("Tester");
  o.addComponent<VideoTester>();
  step(3);
  EXPECT_TRUE(console().empty());
}

}  // namespace
}  // namespace video
