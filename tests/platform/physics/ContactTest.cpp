/*
 * Steps small scenes and compares the contact callbacks that arrive with the ones expected.
 * Recorder components append each callback as text to one journal shared by the whole fixture, so
 * the order of calls across objects and components can be checked as well as their number. Most
 * tests filter the per-frame entries out first. The enter and exit collisions are also kept as
 * objects, for tests that look at colliders, points and normals.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTest.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Writes "label:hook:other" for every contact callback, and "label:fixedUpdate" / "label:update".
class ContactRecorder : public Component {
 public:
  // The journal is held by reference so that several recorders write to one list; it has to
  // outlive them.
  ContactRecorder(std::vector<std::string>& journal, std::string label) : j_(journal), label_(std::move(label)) {}
  void fixedUpdate() override { j_.push_back(label_ + ":fixedUpdate"); }
  void update() override { j_.push_back(label_ + ":update"); }
  void onTriggerEnter2D(Collider2D& other) override { note("triggerEnter", other); }
  void onTriggerStay2D(Collider2D& other) override { note("triggerStay", other); }
  void onTriggerExit2D(Collider2D& other) override { note("triggerExit", other); }
  // Keeps a copy, so that the test can examine the collision after the callback has returned.
  void onCollisionEnter2D(const Collision2D& c) override {
    note("collisionEnter", *c.collider);
    collisions.push_back(c);
  }
  void onCollisionStay2D(const Collision2D& c) override { note("collisionStay", *c.collider); }
  void onCollisionExit2D(const Collision2D& c) override {
    note("collisionExit", *c.collider);
    collisions.push_back(c);
  }
  // Enters and exits in order of arrival. Stays are left out, so after one touch and one parting,
  // index 0 is the enter and index 1 the exit.
  std::vector<Collision2D> collisions;
  // Turns false at the first callback outside a fixed step and stays false. It is also true when
  // no callback came, so it says something only beside a check that some did.
  bool inFixedStep = true;

 private:
  void note(const char* hook, Collider2D& other) {
    inFixedStep = inFixedStep && Engine::current().timeState().inFixedStep;
    j_.push_back(label_ + ":" + hook + ":" + other.sceneObject().name());
  }
  std::vector<std::string>& j_;
  std::string label_;
};

// Drops entries by substring, colon included. "update" therefore leaves "B:fixedUpdate" in place,
// and removing both takes two calls.
std::vector<std::string> without(const std::vector<std::string>& j, const std::string& hook) {
  std::vector<std::string> out;
  for (auto& e : j)
    if (e.find(":" + hook) == std::string::npos) out.push_back(e);
  return out;
}

size_t count(const std::vector<std::string>& j, const std::string& entry) {
  return static_cast<size_t>(std::count(j.begin(), j.end(), entry));
}

}  // namespace

class Contacts : public PhysicsTest {
 protected:
  // A 2 by 2 trigger at the origin.
  BoxCollider2D& zone() {
    auto& z = box("zone", {0, 0}, {2, 2});
    // Made a trigger before the first step, so no step ever sees it as a solid box.
    z.setIsTrigger(true);
    return z;
  }
  // A small body that gravity leaves where it is.
  CircleCollider2D& floating(const std::string& name, Vec2 at) {
    auto& c = circle(name, at, 0.2f);
    // The body is what makes contacts possible at all, since two colliders without one raise
    // nothing. Without gravity it stays in the overlap for as long as a test needs.
    c.sceneObject().addComponent<Rigidbody2D>().setGravityScale(0);
    return c;
  }
  std::vector<std::string> j;
};

TEST_F(Contacts, TriggersReportEnterStayAndExitOnEveryComponentOfBothObjects) {
  auto& strip = box("zone", {0, 0}, {4, 0.2f});
  strip.setIsTrigger(true);
  auto& zoneRec = strip.sceneObject().addComponent<ContactRecorder>(j, "Z");
  // The ball's lower edge starts at 0.3 and the strip's top is at 0.1, so the first steps pass
  // without contact. The fall to y = -1 takes about 28 steps; the limit of 60 only keeps a stuck
  // ball from looping forever.
  auto& ball = circle("ball", {0, 0.5f}, 0.2f);
  ball.sceneObject().addComponent<Rigidbody2D>();
  auto& ballRec = ball.sceneObject().addComponent<ContactRecorder>(j, "B");
  ball.sceneObject().addComponent<ContactRecorder>(j, "B2");

  // Falls onto the strip after a few steps and through it, since a trigger stops nothing.
  for (int i = 0; i < 60 && ball.transform().position().y > -1; ++i) step();
  auto contacts = without(without(j, "fixedUpdate"), "update");
  // Three recorders each get at least one enter, one stay and one exit. The test must stop here on
  // fewer, because the slices below take three entries from either end.
  ASSERT_GE(contacts.size(), 9u);
  EXPECT_THAT(std::vector<std::string>(contacts.begin(), contacts.begin() + 3),
              ElementsAre("Z:triggerEnter:ball", "B:triggerEnter:zone", "B2:triggerEnter:zone"));
  EXPECT_THAT(std::vector<std::string>(contacts.end() - 3, contacts.end()),
              ElementsAre("Z:triggerExit:ball", "B:triggerExit:zone", "B2:triggerExit:zone"));
  // Between the three enters and the three exits there may be nothing but stays.
  for (size_t i = 3; i + 3 < contacts.size(); ++i) EXPECT_NE(contacts[i].find(":triggerStay:"), std::string::npos);
  EXPECT_TRUE(zoneRec.inFixedStep && ballRec.inFixedStep);
  EXPECT_TRUE(ballRec.collisions.empty());
}

TEST_F(Contacts, CallbacksRunInTheFixedStepAfterFixedUpdateAndBeforeUpdate) {
  zone();
  auto& ball = floating("ball", {5, 0});
  ball.sceneObject().addComponent<ContactRecorder>(j, "B");
  // Runs once with the ball 5 units away, so that whatever the first frame records can be cleared
  // and the journal below holds exactly one frame.
  step();
  j.clear();
  ball.transform().setPosition({0, 0});
  step();
  // The move is noticed by the fixed step of the same frame, not one frame later.
  EXPECT_THAT(j, ElementsAre("B:fixedUpdate", "B:triggerEnter:zone", "B:update"));
}

TEST_F(Contacts, CollisionsCarryTheOtherColliderAndContactPoints) {
  auto& ground = box("ground", {0, 0}, {10, 1});
  auto& groundRec = ground.sceneObject().addComponent<ContactRecorder>(j, "G");
  // The crate's bottom is at 1 and the ground's top at 0.5. Falling that far takes about 16 steps,
  // well within the 50 allowed below.
  auto& crate = box("crate", {0, 1.5f}, {1, 1});
  auto& body = crate.sceneObject().addComponent<Rigidbody2D>();
  auto& crateRec = crate.sceneObject().addComponent<ContactRecorder>(j, "C");

  for (int i = 0; i < 50 && crateRec.collisions.empty(); ++i) step();
  // The loop ends in the frame of the first enter, so each side has exactly one collision here.
  // The checks below index into the lists and need that.
  ASSERT_EQ(crateRec.collisions.size(), 1u);
  ASSERT_EQ(groundRec.collisions.size(), 1u);
  // Each side receives its own view: `collider` is the one it touched and `otherCollider` its own.
  // The normal points towards the receiver, so it is +1 in y for the crate and -1 for the ground.
  const Collision2D& mine = crateRec.collisions[0];
  EXPECT_EQ(mine.collider, &ground);
  EXPECT_EQ(mine.otherCollider, &crate);
  EXPECT_EQ(mine.sceneObject(), &ground.sceneObject());
  ASSERT_EQ(mine.contacts().size(), 2u) << "a box resting flat touches at two corners";
  for (auto& p : mine.contacts()) {
    EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
    EXPECT_NEAR(std::fabs(p.point.x), 0.5f, 0.05f);
    EXPECT_NEAR(p.normal.y, 1, 1e-4) << "the crate is pushed up";
  }
  const Collision2D& theirs = groundRec.collisions[0];
  EXPECT_EQ(theirs.collider, &crate);
  EXPECT_EQ(theirs.otherCollider, &ground);
  EXPECT_NEAR(theirs.contacts()[0].normal.y, -1, 1e-4);

  step(3);
  EXPECT_GE(count(j, "C:collisionStay:ground"), 3u) << "while resting";

  // Lifts the crate clear of the ground; the next step notices the parting and raises the exit.
  body.transform().setPosition({0, 5});
  step();
  ASSERT_EQ(crateRec.collisions.size(), 2u);
  // The ground's exit comes earlier in the same step, so the crate's is the last entry.
  EXPECT_THAT(without(without(j, "fixedUpdate"), "update").back(), "C:collisionExit:ground");
  // An exit still names the colliders, but nothing touches any more, so it carries no points.
  EXPECT_TRUE(crateRec.collisions[1].contacts().empty());
  EXPECT_EQ(groundRec.collisions.size(), 2u);
  EXPECT_TRUE(crateRec.inFixedStep && groundRec.inFixedStep);
}

TEST_F(Contacts, DisablingAColliderEndsItsContactsAndEnablingStartsThemAgain) {
  auto& trigger = zone();
  trigger.sceneObject().addComponent<ContactRecorder>(j, "Z");
  auto& ball = floating("ball", {0, 0});
  ball.sceneObject().addComponent<ContactRecorder>(j, "B");
  // The first step gives the enters and the second the stays. Of the two steps after disabling,
  // the first gives the exits and the second must add nothing. Enabling again must start with an
  // enter, not go on with a stay.
  step(2);
  trigger.setEnabled(false);
  step(2);
  trigger.setEnabled(true);
  step();
  EXPECT_THAT(without(without(j, "fixedUpdate"), "update"),
              ElementsAre("Z:triggerEnter:ball", "B:triggerEnter:zone", "Z:triggerStay:ball", "B:triggerStay:zone",
                          "Z:triggerExit:ball", "B:triggerExit:zone", "Z:triggerEnter:ball", "B:triggerEnter:zone"));
}

TEST_F(Contacts, AThrowingHandlerDoesNotStopTheOthers) {
  struct Thrower : Component {
    void onTriggerEnter2D(Collider2D&) override { throw std::runtime_error("handler failed"); }
  };
  auto& trigger = zone();
  // Added before the recorder on the same object, so it throws first. The recorder behind it and
  // the one on the ball must still be called.
  trigger.sceneObject().addComponent<Thrower>();
  trigger.sceneObject().addComponent<ContactRecorder>(j, "Z");
  auto& ball = floating("ball", {0, 0});
  ball.sceneObject().addComponent<ContactRecorder>(j, "B");
  step();
  EXPECT_TRUE(logged(LogType::EXCEPTION, "handler failed"));
  EXPECT_EQ(count(j, "Z:triggerEnter:ball"), 1u);
  EXPECT_EQ(count(j, "B:triggerEnter:zone"), 1u);
}

TEST_F(Contacts, StaticCollidersAloneRaiseNothing) {
  // The zone and the wall overlap, but neither has a body.
  auto& trigger = zone();
  trigger.sceneObject().addComponent<ContactRecorder>(j, "Z");
  box("wall", {0, 0}, {1, 1}).sceneObject().addComponent<ContactRecorder>(j, "W");
  step(3);
  EXPECT_THAT(without(without(j, "fixedUpdate"), "update"), ElementsAre());
}

TEST_F(Contacts, ADestroyedColliderLeavesNoContactBehind) {
  auto& trigger = zone();
  trigger.sceneObject().addComponent<ContactRecorder>(j, "Z");
  auto& ball = floating("ball", {0, 0});
  step();
  destroy(ball.sceneObject());  // at the end of the next frame, so that frame still sees it stay
  step(3);
  // By the next step its memory is gone; the exit has no collider to name, so it is not raised.
  EXPECT_THAT(without(without(j, "fixedUpdate"), "update"), ElementsAre("Z:triggerEnter:ball", "Z:triggerStay:ball"));
  // A new collider in the same place must begin with an enter. A contact left over from the
  // destroyed ball could turn it into a stay.
  floating("next", {0, 0});
  step();
  EXPECT_THAT(without(without(j, "fixedUpdate"), "update"),
              ElementsAre("Z:triggerEnter:ball", "Z:triggerStay:ball", "Z:triggerEnter:next"));
}
