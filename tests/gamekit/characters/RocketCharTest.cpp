/*
 * Checks RocketChar's steering, jumping and contact events on frames of fixed length. Each rocket
 * is built inactive, adjusted, then activated, and scripted keys, arrow events or direct calls
 * drive it. Movement and jumps take effect in physics steps, so a StepProbe counts those steps and
 * expected distances are worked out from its count instead of from frames. The jump tests add
 * force first and read the resulting speed after later frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CharacterTest.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/Rigidbody2D.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/characters/RocketChar.h"

using platform::Collider2D;
using platform::KeyCode;
using platform::LogType;
using platform::Rigidbody2D;
using platform::Vec2;
using VyrUtils::Characters::RocketChar;

namespace {

constexpr float FIXED = 0.02f;

// Counts physics steps and can call addJump in each, before the step.
class StepProbe : public platform::Component {
 public:
  platform::Ref<RocketChar> rocket;
  bool jump = false;
  int steps = 0;
  float fastest = 0;
  void fixedUpdate() override {
    ++steps;
    if (!rocket) return;
    // Read before addJump, this is the speed the previous step left, with its push and gravity
    // already in it.
    fastest = std::max(fastest, rocket->body->velocity().y);
    if (jump) rocket->addJump();
  }
};

class RocketCharTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    backend().setFrameStep(FIXED);
  }
  // Built inactive, as a scene is, so the editor values are in place when it wakes.
  RocketChar& rocket(Vec2 at = {0, 0}, float gravity = 0) {
    auto& o = object("Rocket");
    o.setActive(false);
    o.transform().setPosition(at);
    auto& body = o.addComponent<Rigidbody2D>();
    body.setGravityScale(gravity);
    body.setMass(2);
    o.addComponent<platform::BoxCollider2D>().setSize({1, 1});
    auto& r = o.addComponent<RocketChar>();
    r.horizontalSpeed = 5;  // 0.1 a step
    r.minX = -1;
    r.maxX = 1;
    return r;
  }
  // Started, with its count at zero: a component added between frames misses the next frame's
  // physics steps, which run before starts.
  StepProbe& probe(RocketChar* r = nullptr) {
    auto& p = object("Probe").addComponent<StepProbe>();
    p.rocket = r;
    step();
    // The frame above lets the probe start; its steps and speed are then dropped. jump is still
    // false there, so the probe does not push the caller's rocket early.
    p.steps = 0;
    p.fastest = 0;
    return p;
  }
  static float x(const RocketChar& r) { return r.transform().position().x; }
};

TEST_F(RocketCharTest, MovesEachPhysicsStepWithinItsBounds) {
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    float from;
    bool canMove;
    float perStep;
  };
  // At 0.99 a step of 0.1 would end at 1.09, past maxX 1; the case expects no move at all rather
  // than one cut short at 1. The left bound mirrors this.
  const Case cases[] = {
      {"left arrow", {KeyCode::LEFT_ARROW}, 0, true, -0.1f},
      {"A", {KeyCode::A}, 0, true, -0.1f},
      {"right arrow", {KeyCode::RIGHT_ARROW}, 0, true, 0.1f},
      {"D", {KeyCode::D}, 0, true, 0.1f},
      {"both ways", {KeyCode::A, KeyCode::D}, 0, true, 0},
      {"right at maxX - 0.01", {KeyCode::RIGHT_ARROW}, 0.99f, true, 0},
      {"left at minX + 0.01", {KeyCode::LEFT_ARROW}, -0.99f, true, 0},
      {"canMove false", {KeyCode::LEFT_ARROW}, 0, false, 0},
  };
  for (const Case& c : cases) {
    RocketChar& r = rocket({c.from, 0});
    r.canMove = c.canMove;
    r.sceneObject().setActive(true);
    StepProbe& steps = probe();
    for (KeyCode k : c.keys) input->pressKey(k);
    step(4);
    float expected = c.from + c.perStep * static_cast<float>(steps.steps);
    EXPECT_NEAR(x(r), expected, 1e-4) << c.what << " over " << steps.steps << " steps";
    for (KeyCode k : c.keys) input->releaseKey(k);
    // Keys, rocket and probe all go, and a frame passes, before the next case builds its own, so
    // an old rocket does not answer the next case's keys.
    platform::destroy(r.sceneObject());
    platform::destroy(steps.sceneObject());
    step();
  }
}

TEST_F(RocketCharTest, OnScreenArrowsTakeOverFromEachOther) {
  auto& left = button("LeftArrow", {-4, -3});
  auto& right = button("RightArrow", {4, -3});
  // The left arrow starts inactive so that the check below can show the rocket switching it on.
  // Both arrows are assigned before activation because waking is when the rocket prepares them.
  left.sceneObject().setActive(false);
  RocketChar& r = rocket();
  r.minX = -10;
  r.maxX = 10;
  r.leftArrow = &left.sceneObject();
  r.rightArrow = &right.sceneObject();
  r.sceneObject().setActive(true);
  EXPECT_TRUE(left.sceneObject().activeSelf()) << "activated when the rocket is created";
  auto* leftEvents = left.sceneObject().getComponent<events::MouseEventSystem>();
  auto* rightEvents = right.sceneObject().getComponent<events::MouseEventSystem>();
  // The test adds no MouseEventSystem to the arrows, so finding both shows that waking the rocket
  // supplied them.
  ASSERT_TRUE(leftEvents && rightEvents);

  leftEvents->MouseEvent.raise(&left.sceneObject(), events::MouseEventType::DOWN);
  EXPECT_TRUE(r.GoLeft());
  rightEvents->MouseEvent.raise(&right.sceneObject(), events::MouseEventType::DOWN);
  EXPECT_TRUE(r.GoRight());
  EXPECT_FALSE(r.GoLeft()) << "the newer arrow wins";
  leftEvents->MouseEvent.raise(&left.sceneObject(), events::MouseEventType::UP);
  EXPECT_TRUE(r.GoRight()) << "lifting the other arrow changes nothing";
  rightEvents->MouseEvent.raise(&right.sceneObject(), events::MouseEventType::CLICK);
  EXPECT_TRUE(r.GoRight());

  StepProbe& steps = probe();
  // Taken after probe(), whose own frame can already move the rocket while GoRight holds.
  float from = x(r);
  step(3);
  EXPECT_GT(steps.steps, 0);
  EXPECT_NEAR(x(r), from + 0.1f * static_cast<float>(steps.steps), 1e-4);
  rightEvents->MouseEvent.raise(&right.sceneObject(), events::MouseEventType::UP);
  EXPECT_FALSE(r.GoRight());

  // Pressed with the real pointer.
  input->pressMouse(0, pixel({-4, -3}));
  step();
  EXPECT_TRUE(r.GoLeft());
  input->releaseMouse(0);
  step();
  EXPECT_FALSE(r.GoLeft());
}

TEST_F(RocketCharTest, WithoutArrowsOrABodyItStaysQuiet) {
  RocketChar& r = rocket();
  r.sceneObject().setActive(true);
  step(3);
  EXPECT_TRUE(messages(LogType::ERROR).empty()) << "arrows that are not set are skipped";
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());

  auto& bare = object("Bare");
  bare.setActive(false);
  auto& lonely = bare.addComponent<RocketChar>();
  lonely.minX = -10;
  lonely.maxX = 10;
  bare.setActive(true);
  input->pressKey(KeyCode::RIGHT_ARROW);
  step(5);
  lonely.addJump();
  lonely.moveLeft();
  EXPECT_EQ(bare.transform().position().x, 0) << "still without a body";
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
}

TEST_F(RocketCharTest, AddJumpStopsAFallAndNeverPushesPastTheCappedSpeed) {
  RocketChar& r = rocket();
  r.sceneObject().setActive(true);
  step();
  // The speed that one step of full force gives this body from rest: force / mass x step.
  const float capped = r.jumpMaxForce / r.body->mass() * FIXED;  // 5 units a second

  // The whole velocity is cleared, the sideways 1 as well as the fall. The push shows up only
  // after a physics step, so the speed is exactly zero right after the call.
  r.body->setVelocity({1, -3});
  r.addJump();
  EXPECT_EQ(r.body->velocity(), (Vec2{0, 0})) << "a falling body is stopped first";
  step(2);
  EXPECT_NEAR(r.body->velocity().y, capped, 1e-4) << "then pushed by jumpMaxForce";

  r.addJump();
  step(2);
  EXPECT_NEAR(r.body->velocity().y, capped, 1e-4) << "rising at the capped speed gets nothing more";
  r.body->setVelocity({0, 2 * capped});
  r.addJump();
  step(2);
  EXPECT_NEAR(r.body->velocity().y, 2 * capped, 1e-4) << "nor is a faster body slowed";
  // From 2.5 only the missing 2.5 is added; a full push would end at 7.5.
  r.body->setVelocity({0, capped / 2});
  r.addJump();
  step(2);
  EXPECT_NEAR(r.body->velocity().y, capped, 1e-4) << "a slower one is brought up to it";
}

TEST_F(RocketCharTest, JumpingEveryStepUnderGravityNeverPassesTheCap) {
  RocketChar& r = rocket({0, 0}, 1);
  r.sceneObject().setActive(true);
  StepProbe& p = probe(&r);
  p.jump = true;
  step(60);
  const float capped = r.jumpMaxForce / r.body->mass() * FIXED;
  EXPECT_GT(p.steps, 50);
  EXPECT_LE(p.fastest, capped + 1e-4);
  EXPECT_GT(p.fastest, capped - 0.2f) << "it does climb";
  EXPECT_GT(r.transform().position().y, 2);
}

TEST_F(RocketCharTest, TriggersAndCollisionsAreReportedWithTheOtherCollider) {
  RocketChar& r = rocket({0, 0}, 1);
  r.sceneObject().setActive(true);
  std::vector<std::string> triggered;
  std::vector<std::string> hit;
  r.RocketCharTriggered.subscribe([&](RocketChar& who, Collider2D& other) {
    EXPECT_EQ(&who, &r);
    triggered.push_back(other.sceneObject().name());
  });
  r.RocketCharHit.subscribe([&](RocketChar& who, Collider2D& other, const platform::Collision2D& collision) {
    EXPECT_EQ(&who, &r);
    EXPECT_EQ(collision.collider.get(), &other);
    hit.push_back(other.sceneObject().name());
  });
  // All three overlap the rocket from the start, yet LeftArrow is not reported while arrowless, in
  // lower case, is.
  for (const char* name : {"LeftArrow", "Star", "arrowless"}) button(name, {0, 0}).setIsTrigger(true);
  // Its top is at y -1 and the rocket's box ends at -0.5, so the rocket falls half a unit and its
  // landing is reported once.
  button("Ground", {0, -1.5f}).setSize({10, 1});
  step(40);
  // The triggers share one point, so the order of their reports is not relied on; sorting puts the
  // capital S before the small a.
  std::sort(triggered.begin(), triggered.end());
  EXPECT_EQ(triggered, (std::vector<std::string>{"Star", "arrowless"})) << "names are matched as they are";
  EXPECT_EQ(hit, (std::vector<std::string>{"Ground"}));
}

}  // namespace
