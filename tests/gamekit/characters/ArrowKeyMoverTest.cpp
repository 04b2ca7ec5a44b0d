/*
 * Checks a mover that is steered by the arrow keys, by WASD and by on-screen arrows. In each frame
 * it steps by speed times frame time in the directions asked for, provided that the direction's
 * flag and the bound ahead allow it. A DOWN event on an on-screen arrow sets that arrow's flag,
 * which keeps the mover going until an UP event or the release of any mouse button. Input is
 * scripted through the base fixture, and nothing moves until the engine is stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CharacterTest.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyCode.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/characters/ArrowKeyMover.h"

using platform::KeyCode;
using platform::LogType;
using platform::Vec2;
using platform::Vec3;
using VyrUtils::Characters::ArrowKeyMover;

namespace {

// At 60 frames a second a speed of 6 makes steps of 0.1.
constexpr float SPEED = 6;
constexpr float STEP = 0.1f;

class ArrowKeyMoverTest : public CharacterTest {
 protected:
  ArrowKeyMover& mover(Vec2 at = {0, 0}) {
    auto& o = object("Player");
    o.transform().setPosition(at);
    auto& m = o.addComponent<ArrowKeyMover>();
    // Everything is allowed and the bounds lie well away from the start, so each test only has to
    // take away what it is about.
    m.canMoveLeft = m.canMoveRight = m.canMoveUp = m.canMoveDown = true;
    m.horizontalSpeed = m.verticalSpeed = SPEED;
    m.minX = m.minY = -5;
    m.maxX = m.maxY = 5;
    return m;
  }
  static Vec2 at(const ArrowKeyMover& m) { return m.transform().position().xy(); }
};

TEST_F(ArrowKeyMoverTest, KeysStepBySpeedTimesFrameTimeWithinTheFlagsAndBounds) {
  // The NO_ values each turn off one direction flag. NOTHING turns off canMove and leaves the four
  // direction flags on, which shows that canMove overrules them.
  enum Allow { ALL, NO_LEFT, NO_RIGHT, NO_UP, NO_DOWN, NOTHING };
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    Vec2 from;
    Allow allow;
    Vec2 moved;
  };
  // This gap is smaller than one step. From 4.99 a step would end at 5.09, beyond maxX, and it is
  // dropped whole: the expected movement is 0 and not the 0.01 that is left.
  const float near = 0.01f;
  const Case cases[] = {
      {"left arrow", {KeyCode::LEFT_ARROW}, {0, 0}, ALL, {-STEP, 0}},
      {"A", {KeyCode::A}, {0, 0}, ALL, {-STEP, 0}},
      {"right arrow", {KeyCode::RIGHT_ARROW}, {0, 0}, ALL, {STEP, 0}},
      {"D", {KeyCode::D}, {0, 0}, ALL, {STEP, 0}},
      {"up arrow", {KeyCode::UP_ARROW}, {0, 0}, ALL, {0, STEP}},
      {"W", {KeyCode::W}, {0, 0}, ALL, {0, STEP}},
      {"down arrow", {KeyCode::DOWN_ARROW}, {0, 0}, ALL, {0, -STEP}},
      {"S", {KeyCode::S}, {0, 0}, ALL, {0, -STEP}},
      {"diagonal", {KeyCode::D, KeyCode::W}, {0, 0}, ALL, {STEP, STEP}},
      {"left and right at once", {KeyCode::A, KeyCode::RIGHT_ARROW}, {0, 0}, ALL, {0, 0}},
      {"right at maxX - 0.01", {KeyCode::RIGHT_ARROW}, {5 - near, 0}, ALL, {0, 0}},
      {"left at minX + 0.01", {KeyCode::LEFT_ARROW}, {-5 + near, 0}, ALL, {0, 0}},
      {"up at maxY - 0.01", {KeyCode::UP_ARROW}, {0, 5 - near}, ALL, {0, 0}},
      {"down at minY + 0.01", {KeyCode::DOWN_ARROW}, {0, -5 + near}, ALL, {0, 0}},
      {"beyond maxX, left: only the bound ahead counts", {KeyCode::LEFT_ARROW}, {7, 0}, ALL, {-STEP, 0}},
      {"beyond maxX, right", {KeyCode::RIGHT_ARROW}, {7, 0}, ALL, {0, 0}},
      {"left not allowed", {KeyCode::LEFT_ARROW}, {0, 0}, NO_LEFT, {0, 0}},
      {"right not allowed", {KeyCode::D}, {0, 0}, NO_RIGHT, {0, 0}},
      {"up not allowed", {KeyCode::W}, {0, 0}, NO_UP, {0, 0}},
      {"down not allowed", {KeyCode::S}, {0, 0}, NO_DOWN, {0, 0}},
      {"right only where allowed", {KeyCode::RIGHT_ARROW, KeyCode::UP_ARROW}, {0, 0}, NO_UP, {STEP, 0}},
      {"canMove false", {KeyCode::LEFT_ARROW, KeyCode::UP_ARROW}, {0, 0}, NOTHING, {0, 0}},
  };
  // From x = 7, beyond maxX, a step left to 6.9 is allowed although it ends outside the bounds,
  // because only minX is checked in that direction. A step right from there is refused. Opposite
  // keys held together cancel out.
  for (const Case& c : cases) {
    ArrowKeyMover& m = mover(c.from);
    m.canMoveLeft = c.allow != NO_LEFT;
    m.canMoveRight = c.allow != NO_RIGHT;
    m.canMoveUp = c.allow != NO_UP;
    m.canMoveDown = c.allow != NO_DOWN;
    m.canMove = c.allow != NOTHING;
    for (KeyCode k : c.keys) input->pressKey(k);
    step();
    Vec2 moved = at(m) - c.from;
    EXPECT_NEAR(moved.x, c.moved.x, 1e-5) << c.what;
    EXPECT_NEAR(moved.y, c.moved.y, 1e-5) << c.what;
    // The keys are still down, so the second frame has to add the same movement again; a mover
    // that reacted only to the press would stop after one step.
    step();
    EXPECT_NEAR((at(m) - c.from).x, 2 * c.moved.x, 1e-5) << c.what << ", held a second frame";
    for (KeyCode k : c.keys) input->releaseKey(k);
    // Each case makes its own Player. One left over would go on reacting to the keys of the next
    // case.
    platform::destroy(m.sceneObject());
    step();
  }
}

TEST_F(ArrowKeyMoverTest, AnOnScreenArrowMovesFromDownUntilUpOrAnyRelease) {
  auto& left = button("LeftArrow", {-4, -3});
  auto& up = button("UpArrow", {4, -3});
  // The left arrow starts out inactive so that the check below can show the mover activating it.
  // The mover also gives both arrows the MouseEventSystem that button events come through.
  left.sceneObject().setActive(false);
  ArrowKeyMover& m = mover();
  m.leftArrow = &left;
  m.upArrow = &up;
  step(2);
  EXPECT_TRUE(left.sceneObject().activeSelf()) << "activated when the mover starts";
  ASSERT_TRUE(left.sceneObject().getComponent<events::MouseEventSystem>());
  ASSERT_TRUE(up.sceneObject().getComponent<events::MouseEventSystem>());

  struct Release {
    const char* what;
    Vec2 where;
    int button;
  };
  for (Release r : {Release{"UP on the arrow", {-4, -3}, 0}, Release{"primary released elsewhere", {2, 2}, 0},
                    Release{"secondary released elsewhere", {2, 2}, 1}}) {
    SCOPED_TRACE(r.what);
    // The primary button goes down on the left arrow in all three rounds; they differ only in how
    // the movement is ended.
    input->pressMouse(0, pixel({-4, -3}));
    step();
    EXPECT_TRUE(m.GoLeft());
    EXPECT_FALSE(m.GoUp());
    float x = at(m).x;
    step(3);
    EXPECT_NEAR(at(m).x, x - 3 * STEP, 1e-4) << "held";
    // In the secondary round the primary button stays down on the arrow the whole time. Releasing
    // the other button is still enough to stop the mover.
    if (r.button == 1) {
      input->pressMouse(1, pixel(r.where));
      step();
      input->releaseMouse(1);
    } else {
      // In the second round the pointer has left the arrow before the release, and the movement
      // has to end all the same.
      input->moveMouse(pixel(r.where));
      step();
      input->releaseMouse(0);
    }
    step();
    EXPECT_FALSE(m.GoLeft());
    x = at(m).x;
    step(3);
    EXPECT_EQ(at(m).x, x) << "stopped";
    if (r.button == 1) {
      // The primary button is still held from the start of this round and must be up before the
      // press on the up arrow below.
      input->releaseMouse(0);
      step();
    }
    // Back to the origin, so that the rounds don't add up towards minX.
    m.transform().setPosition({0, 0, 0});
  }

  input->pressMouse(0, pixel({4, -3}));
  step();
  EXPECT_TRUE(m.GoUp());
  // Three frames have passed since the press, but only two of them move: the frame that delivers
  // DOWN just sets the flag, and the first step comes in the next one. Hence 0.2 and not 0.3.
  step(2);
  EXPECT_NEAR(at(m).y, 2 * STEP, 1e-4);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
}

TEST_F(ArrowKeyMoverTest, OnlyDownAndUpChangeAnArrowsFlag) {
  auto& right = button("RightArrow", {3, 0});
  ArrowKeyMover& m = mover();
  m.rightArrow = &right;
  step();
  // Events are raised directly on the arrow's event source, without a scripted mouse, so that each
  // type can be tried alone and its effect on the flag seen at once.
  auto& mouse = *right.sceneObject().getComponent<events::MouseEventSystem>();
  for (auto type : {events::MouseEventType::ENTER, events::MouseEventType::OVER, events::MouseEventType::CLICK,
                    events::MouseEventType::PRESSED})
    mouse.MouseEvent.raise(&right.sceneObject(), type);
  EXPECT_FALSE(m.GoRight());
  mouse.MouseEvent.raise(&right.sceneObject(), events::MouseEventType::DOWN);
  // EXIT leaves the flag set, so sliding off an arrow with the button held keeps the mover going.
  // Only the UP that follows clears it.
  mouse.MouseEvent.raise(&right.sceneObject(), events::MouseEventType::EXIT);
  EXPECT_TRUE(m.GoRight());
  mouse.MouseEvent.raise(&right.sceneObject(), events::MouseEventType::UP);
  EXPECT_FALSE(m.GoRight());
}

}  // namespace
