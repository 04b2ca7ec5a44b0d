/*
 * Drives a FlappyChar with scripted mouse and finger input on fixed frames and reads the outcome
 * from its rigidbody. The bird is built weightless, so its vertical speed serves as a running
 * count of pushes, read only after frames that let physics take the force. Tests that need a fall
 * turn gravity back on themselves.
 */
#include <gtest/gtest.h>

#include "CharacterTest.h"
#include "platform/core/Console.h"
#include "platform/physics/Rigidbody2D.h"
#include "src/events/MouseEventProccessor.h"
#include "src/gamekit/GameCloseButton.h"
#include "src/gamekit/characters/FlappyChar.h"

using platform::LogType;
using platform::Rigidbody2D;
using platform::RigidbodyType2D;
using platform::Vec2;
using VyrUtils::Characters::FlappyChar;

namespace Chapter {
// Stands in for the chapter screens' own close button, which shares the games' type name.
class GameCloseButton : public platform::Component {};
}  // namespace Chapter

namespace {

constexpr float FIXED = 0.02f;

class FlappyCharTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    backend().setFrameStep(FIXED);
  }
  // Weightless, so only pushes change its vertical speed: each push leaves forceToAdd x step.
  FlappyChar& bird() {
    auto& o = object("Bird");
    o.transform().setPosition({-2, 0, 0});
    // The body goes on before FlappyChar, because tests use f.body as soon as bird() returns,
    // before any frame has run.
    auto& body = o.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    auto& f = o.addComponent<FlappyChar>();
    f.forceToAdd = 50;
    return f;
  }
  // With 50 and 0.02 a push is worth 1 unit a second, so a speed of 3 reads as three pushes.
  // Nothing resets the count between inputs.
  static float pushes(const FlappyChar& f) { return f.body->velocity().y / (f.forceToAdd * FIXED); }
  // Two frames make sure a physics step has taken what the last frame added.
  void settle() { step(2); }
};

TEST_F(FlappyCharTest, StaysKinematicAndStillUntilInit) {
  FlappyChar& f = bird();
  // Gravity is on here so that staying in place proves the kinematic body, not the missing weight.
  f.body->setGravityScale(1);
  step(10);
  EXPECT_EQ(f.body->bodyType(), RigidbodyType2D::KINEMATIC);
  input->pressMouse(0, pixel({3, 3}));
  settle();
  EXPECT_EQ(f.transform().position(), (platform::Vec3{-2, 0, 0})) << "neither falls nor is pushed";

  f.Init();
  step();
  EXPECT_EQ(f.body->bodyType(), RigidbodyType2D::DYNAMIC);
  EXPECT_EQ(f.body->velocity().x, 4);
  step(10);
  EXPECT_LT(f.transform().position().y, 0) << "falls once alive";
  EXPECT_GT(f.transform().position().x, -2);

  f.dead = true;
  step();
  EXPECT_EQ(f.body->bodyType(), RigidbodyType2D::KINEMATIC);
}

TEST_F(FlappyCharTest, APressPushesOnceAndATouchThatEndsPushesTwice) {
  FlappyChar& f = bird();
  f.Init();
  settle();
  ASSERT_EQ(f.body->velocity().y, 0);
  input->pressMouse(0, pixel({3, 3}));
  settle();
  EXPECT_NEAR(pushes(f), 1, 1e-4) << "pushed by (0, forceToAdd) on the press";
  step(3);
  EXPECT_NEAR(pushes(f), 1, 1e-4) << "holding pushes no more";
  input->releaseMouse(0);
  settle();
  EXPECT_NEAR(pushes(f), 3, 1e-4) << "the ended touch pushes twice";

  input->fingerDown(7, pixel({1, 1}));
  settle();
  EXPECT_NEAR(pushes(f), 3, 1e-4) << "a finger alone pushes only when it lifts";
  input->fingerUp(7, pixel({1, 1}));
  settle();
  EXPECT_NEAR(pushes(f), 5, 1e-4);
}

TEST_F(FlappyCharTest, ATapOnEitherCloseButtonDoesNotPush) {
  auto& gameClose = button("CloseButton", {4, 3});
  gameClose.sceneObject().addComponent<Scripts::Interface::GameCloseButton>();
  // A collider over the button: the button must be found whichever hit comes first.
  button("Cloud", {4, 3}).setSize({3, 3});
  auto& chapterClose = button("ChapterClose", {-4, 3});
  chapterClose.sceneObject().addComponent<Chapter::GameCloseButton>();
  FlappyChar& f = bird();
  f.Init();
  step();
  // The close button would leave the scene on its click; only the character's test is wanted here.
  events::MouseEventProccessor::Instance().captureEvents(false);
  settle();

  // The button covers x 3.5 to 4.5 and y 2.5 to 3.5, so the first two points try its centre and a
  // corner; the third tries the type of the same name in another namespace.
  for (Vec2 at : {Vec2{4, 3}, Vec2{4.4f, 3.4f}, Vec2{-4, 3}}) {
    SCOPED_TRACE(at.x);
    input->pressMouse(0, pixel(at));
    settle();
    input->releaseMouse(0);
    settle();
    EXPECT_EQ(f.body->velocity().y, 0);
  }

  // x 5.2 is past the button's edge at 4.5 but inside the cloud, which reaches 5.5.
  input->pressMouse(0, pixel({5.2f, 3}));
  settle();
  EXPECT_NEAR(pushes(f), 1, 1e-4) << "the cloud beside the button is no exception";

  // The new list no longer names the close button: the release brings the count from 1 to 3, and
  // the press on the button itself makes it 4.
  f.hitExceptionScriptNames = {"FlappyChar"};
  input->releaseMouse(0);
  settle();
  input->pressMouse(0, pixel({4, 3}));
  settle();
  EXPECT_NEAR(pushes(f), 4, 1e-4) << "the exceptions are the list's";
}

TEST_F(FlappyCharTest, FliesAtItsSpeedAndTiltsNoMoreThan45Degrees) {
  FlappyChar& f = bird();
  f.speed = 3;
  f.body->setGravityScale(1);
  f.Init();
  step();
  f.body->setAngularVelocity(720);
  for (int i = 0; i < 30; ++i) {
    step();
    ASSERT_EQ(f.body->velocity().x, 3) << "frame " << i;
    ASSERT_LE(f.body->rotation(), 45 + 1e-4) << "frame " << i;
  }
  EXPECT_NEAR(f.body->rotation(), 45, 1e-4) << "turned as far as allowed";
  f.body->setAngularVelocity(0);
  // -200 points the same way as 160; ending at -45 and not 45 shows that the signed angle is
  // clamped without being wrapped first.
  f.body->setRotation(-200);
  step();
  EXPECT_NEAR(f.body->rotation(), -45, 1e-4);
  f.body->setRotation(10);
  step();
  EXPECT_NEAR(f.body->rotation(), 10, 1e-4) << "within the range it is left alone";
}

TEST_F(FlappyCharTest, WithoutABodyItReportsOnceAndStaysStill) {
  auto& o = object("Bird");
  o.transform().setPosition({1, 1, 0});
  auto& f = o.addComponent<FlappyChar>();
  f.Init();
  input->pressMouse(0, pixel({0, 0}));
  step(3);
  input->releaseMouse(0);
  step(3);
  EXPECT_EQ(o.transform().position(), (platform::Vec3{1, 1, 0}));
  // The single error has to cover Init, the press, the release and all six frames.
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
}

}  // namespace
