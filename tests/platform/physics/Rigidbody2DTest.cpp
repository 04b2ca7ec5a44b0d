/*
 * Checks how bodies move and how they stay in step with their objects and colliders. Each test
 * sets up a body, runs a known number of fixed steps of 0.02 s and compares the result with a
 * value worked out from that time. Several also ask a point query, to show that the collider
 * followed the body. The rest cover changes made through the transform, bodies that are inactive
 * or disabled, and invalid values.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "PhysicsTest.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

class Bodies : public PhysicsTest {};

TEST_F(Bodies, ADynamicBodyFallsUnderGravity) {
  auto& b = box("crate", {3, 10}, {1, 1});
  auto& body = b.sceneObject().addComponent<Rigidbody2D>();
  const int steps = 50;
  step(steps);
  // Box2D integrates velocity first, then position: y drops by g dt^2 n(n+1)/2.
  double dt = FIXED_STEP;
  // With 50 steps the drop is 9.81 * 0.0004 * 1275, about 5.003. The textbook g t^2 / 2 gives
  // 4.905, which the tolerance would not accept.
  double expected = 10 - 9.81 * dt * dt * steps * (steps + 1) / 2;
  EXPECT_NEAR(b.transform().position().y, expected, 1e-3);
  EXPECT_NEAR(b.transform().position().x, 3, 1e-6);
  EXPECT_NEAR(body.velocity().y, -9.81 * dt * steps, 1e-3);
  EXPECT_EQ(Physics2D::overlapPoint({3, static_cast<float>(expected)}), &b) << "the collider went along";
  EXPECT_EQ(Physics2D::overlapPoint({3, 10}), nullptr);
}

TEST_F(Bodies, GravityScaleAndBodyTypeDecideWhatFalls) {
  // All four objects share the origin, but none has a collider, so they cannot push each other.
  auto& light = object("light").addComponent<Rigidbody2D>();
  light.setGravityScale(0.5f);
  auto& still = object("still").addComponent<Rigidbody2D>();
  still.setGravityScale(0);
  auto& kinematic = object("kinematic").addComponent<Rigidbody2D>();
  kinematic.setBodyType(RigidbodyType2D::KINEMATIC);
  auto& fixed = object("static").addComponent<Rigidbody2D>();
  fixed.setBodyType(RigidbodyType2D::STATIC);
  step(10);
  // Ten steps last 0.2 s, which at half gravity gives a speed of about -0.981.
  EXPECT_NEAR(light.velocity().y, -9.81 * 0.5 * 0.2, 1e-3);
  EXPECT_EQ(still.transform().position().y, 0);
  EXPECT_EQ(kinematic.transform().position().y, 0);
  EXPECT_EQ(fixed.transform().position().y, 0);

  kinematic.setVelocity({2, 0});
  // Another 0.2 s at speed 2 makes 0.4. Gravity must add nothing.
  step(10);
  EXPECT_NEAR(kinematic.transform().position().x, 0.4f, 1e-4) << "a kinematic body moves by its velocity only";
}

TEST_F(Bodies, AKinematicBodyTurnsToItsMoveRotationInTheNextStepAndTakesItsCollidersAlong) {
  auto& beam = box("beam", {0, 0}, {4, 0.5f});
  auto& body = beam.sceneObject().addComponent<Rigidbody2D>();
  body.setBodyType(RigidbodyType2D::KINEMATIC);
  // Sets a target that the next step carries out; nothing turns before then.
  body.moveRotation(90);
  EXPECT_EQ(body.rotation(), 0) << "not before the step";
  step();
  EXPECT_NEAR(body.rotation(), 90, 1e-3);
  EXPECT_NEAR(beam.transform().eulerAngles().z, 90, 1e-3);
  EXPECT_EQ(body.angularVelocity(), 0) << "the move leaves no spin behind";
  // The half length of 2 now lies along y, so the old end at x 1.9 is empty.
  EXPECT_EQ(Physics2D::overlapPoint({0, 1.9f}), &beam);
  EXPECT_EQ(Physics2D::overlapPoint({1.9f, 0}), nullptr);
  // A spin left over from the move would show as further turning in these steps.
  step(5);
  EXPECT_NEAR(body.rotation(), 90, 1e-3) << "and stays there";

  // A beam approaching its target a little each frame, as a balance does.
  for (int i = 0; i < 3; ++i) {
    // Each target builds on the angle just reached, so three moves of 10 lead from 90 to 120 only
    // if every one arrives in full.
    body.moveRotation(body.rotation() + 10);
    step();
  }
  EXPECT_NEAR(body.rotation(), 120, 1e-3);
  body.moveRotation(400);
  step();
  EXPECT_NEAR(body.rotation(), 400, 1e-3) << "rotations are not wrapped";
}

TEST_F(Bodies, MovePositionLandsExactlyAndPushesWhatIsInTheWay) {
  auto& pusher = box("pusher", {0, 0}, {1, 1});
  auto& body = pusher.sceneObject().addComponent<Rigidbody2D>();
  body.setBodyType(RigidbodyType2D::KINEMATIC);
  auto& crate = box("crate", {1.2f, 0}, {1, 1});
  auto& crateBody = crate.sceneObject().addComponent<Rigidbody2D>();
  // Without gravity only the pusher can set the crate moving.
  crateBody.setGravityScale(0);
  // The pusher's right edge goes from 0.5 to 1.0 while the crate's left edge is at 0.7, so the
  // move must run into it.
  body.movePosition({0.5f, 0});
  step();
  EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-5);
  EXPECT_EQ(body.velocity().x, 0);
  step(3);
  EXPECT_GT(crate.transform().position().x, 1.2f) << "the crate was shoved";
}

TEST_F(Bodies, SetRotationTurnsBodyAndObjectAtOnce) {
  auto& beam = box("beam", {0, 0}, {4, 0.5f});
  auto& body = beam.sceneObject().addComponent<Rigidbody2D>();
  body.setBodyType(RigidbodyType2D::KINEMATIC);
  // Unlike a move, this takes effect before any step: body, transform and collider are all checked
  // first, and the step afterwards must not undo it.
  body.setRotation(270);
  EXPECT_NEAR(body.rotation(), 270, 1e-4);
  EXPECT_NEAR(beam.transform().eulerAngles().z, 270, 1e-3);
  EXPECT_EQ(Physics2D::overlapPoint({0, -1.9f}), &beam);
  step();
  EXPECT_NEAR(body.rotation(), 270, 1e-4);
}

TEST_F(Bodies, MovingTheTransformMovesTheBody) {
  auto& b = box("crate", {0, 0}, {1, 1});
  auto& body = b.sceneObject().addComponent<Rigidbody2D>();
  body.setGravityScale(0);
  // Only the transform is written here. The step has to carry the change into the body and not put
  // the object back at the body's old place.
  b.transform().setPosition({4, 2});
  b.transform().setLocalEulerAngles({0, 0, 30});
  step();
  EXPECT_NEAR(body.position().x, 4, 1e-5);
  EXPECT_NEAR(body.position().y, 2, 1e-5);
  EXPECT_NEAR(body.rotation(), 30, 1e-3);
}

TEST_F(Bodies, ForcesActOverAStepImpulsesAtOnceAndMassDividesBoth) {
  struct Case {
    ForceMode2D mode;
    float mass;
    float velocity;
  };
  // One step of 0.02 s: a force of 10 on mass 1 gives 0.2, an impulse of 10 gives 10.
  for (Case c : {Case{ForceMode2D::FORCE, 1, 0.2f}, Case{ForceMode2D::FORCE, 2, 0.1f},
                 Case{ForceMode2D::IMPULSE, 1, 10}, Case{ForceMode2D::IMPULSE, 4, 2.5f}}) {
    SCOPED_TRACE(c.mass);
    auto& b = box("crate", {0, 0}, {1, 1});
    auto& body = b.sceneObject().addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    // The mass goes in before the push, so that both modes divide by it.
    body.setMass(c.mass);
    body.addForce({10, 0}, c.mode);
    step();
    EXPECT_NEAR(body.velocity().x, c.velocity, 1e-4);
    step();
    EXPECT_NEAR(body.velocity().x, c.velocity, 1e-4) << "a force lasts one step";
    // Every crate starts at the origin, and one left over would collide with the next.
    destroyImmediate(&b.sceneObject());
  }
}

TEST_F(Bodies, ValuesSetBeforeTheBodyIsLiveAreKept) {
  SceneObject& o = object("late");
  // While the object is inactive the values have to be kept by the component and handed on when it
  // becomes active.
  o.setActive(false);
  auto& body = o.addComponent<Rigidbody2D>();
  body.setVelocity({1, 0});
  body.setGravityScale(0);
  body.setAngularVelocity(90);
  o.setActive(true);
  // Fifty steps make one second, so speed 1 gives 1 unit and 90 degrees per second a quarter turn.
  step(50);
  EXPECT_NEAR(o.transform().position().x, 1, 1e-3);
  EXPECT_NEAR(body.rotation(), 90, 0.1);
  o.setActive(false);
  EXPECT_NEAR(body.velocity().x, 1, 1e-4) << "and read back while inactive";
}

TEST_F(Bodies, WithoutItsBodyAColliderStaysWhereItIsAsAStaticOne) {
  auto& b = box("crate", {0, 5}, {1, 1});
  auto& body = b.sceneObject().addComponent<Rigidbody2D>();
  step(10);
  // Remembers the height reached, which must not change while the body is disabled.
  float y = b.transform().position().y;
  body.setEnabled(false);
  step(10);
  EXPECT_EQ(b.transform().position().y, y);
  EXPECT_EQ(Physics2D::overlapPoint({0, y}), &b);
  EXPECT_EQ(b.attachedRigidbody(), nullptr);
  body.setEnabled(true);
  // Enabling joins collider and body again, and the fall goes on from the remembered height.
  EXPECT_EQ(b.attachedRigidbody(), &body);
  step(10);
  EXPECT_LT(b.transform().position().y, y);
}

TEST_F(Bodies, RejectInvalidValues) {
  auto& body = object("b").addComponent<Rigidbody2D>();
  EXPECT_THROW(body.setMass(0), std::invalid_argument);
  // One bad component is enough to reject the whole vector.
  EXPECT_THROW(body.setVelocity({NAN, 0}), std::invalid_argument);
  EXPECT_THROW(body.moveRotation(INFINITY), std::invalid_argument);
}

TEST_F(Bodies, CollidersOnChildrenOfABodyFollowIt) {
  SceneObject& cart = object("cart");
  cart.addComponent<Rigidbody2D>();
  // The body sits on the parent, which has no collider itself, so the child's collider must attach
  // to a body further up.
  auto& flag = box("flag", {0, 2}, {0.5f, 0.5f}, &cart);
  step(25);
  float y = flag.transform().position().y;
  // After 25 steps the drop is about 1.28, from 2 to roughly 0.72.
  EXPECT_LT(y, 1);
  EXPECT_EQ(Physics2D::overlapPoint({0, y}), &flag);
}

TEST_F(Bodies, ASleepingBodyWakesWhenItsTransformIsMoved) {
  // The ground's top and the crate's bottom are both at 0.5, so the crate rests from the start and
  // has time to fall asleep.
  box("ground", {0, 0}, {10, 1});
  auto& crate = box("crate", {0, 1}, {1, 1});
  crate.sceneObject().addComponent<Rigidbody2D>();
  step(100);  // settled and asleep
  crate.transform().setPosition({0, 4});
  // An awake body drops about 0.22 in ten steps, to roughly 3.78. One still asleep would hang at
  // 4.
  step(10);
  EXPECT_LT(crate.transform().position().y, 3.9f);
}
