/*
 * Checks a camera that follows a target on chosen axes, either snapping to it at a fixed offset or
 * easing towards an aim that can run ahead of it. The tests configure the camera before its first
 * step, because that step records the starting offset, and then move the target and step again.
 * Further tests cover the choice of update pass and a target that is absent or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/FollowerCam.h"

using platform::LogType;
using platform::Vec3;
using VyrUtils::Visual::FollowerCam;

namespace {

// Notes where the camera stands at the end of each pass; added after the camera, so it runs
// after it within a pass.
class PassProbe : public platform::Component {
 public:
  // The probe needs a live camera whenever a pass runs, so it is set before the first step and
  // both are destroyed together.
  platform::Ref<platform::SceneObject> camera;
  float afterFixed = 0, afterUpdate = 0, afterLate = 0;
  void fixedUpdate() override { afterFixed = camera->transform().position().x; }
  void update() override { afterUpdate = camera->transform().position().x; }
  void lateUpdate() override { afterLate = camera->transform().position().x; }
};

class FollowerCamTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    target = &object("Player");
    target->transform().setPosition({3, 1, 4});
  }
  FollowerCam& camera(Vec3 at = {0, 0, -10}) {
    auto& o = object("Main Camera");
    o.transform().setPosition(at);
    auto& cam = o.addComponent<FollowerCam>();
    // The target is in place before the first step; without one the camera has no offset to
    // record.
    cam.target = target;
    return cam;
  }
  void moveTarget(Vec3 by) { target->transform().setPosition(target->transform().position() + by); }
  static Vec3 at(const FollowerCam& cam) { return cam.transform().position(); }

  platform::SceneObject* target = nullptr;
};

TEST_F(FollowerCamTest, AnAxisNotFollowedKeepsItsStartingValue) {
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smooth" : "snap");
    // The smooth round needs the same start, since the snap round leaves the target far away.
    target->transform().setPosition({3, 1, 4});
    FollowerCam& cam = camera({0, 0, -10});
    cam.followOnX = true;
    cam.useSmoothFollow = smooth;
    cam.smoothing = 0.1f;
    step();
    for (int i = 0; i < 120; ++i) {
      // The target moves more on y and z than on x, so any leak onto an axis that is not followed
      // would show at once.
      moveTarget({0.05f, 0.3f, 1});
      step();
      ASSERT_EQ(at(cam).y, 0);
      ASSERT_EQ(at(cam).z, -10) << "z stays at the start";
    }
    EXPECT_GT(at(cam).x, 3) << "x followed";
    platform::destroy(cam.sceneObject());
    step();
  }
}

TEST_F(FollowerCamTest, SnapFollowKeepsTheOffsetAndClampsOnlyAConstrainedAxis) {
  FollowerCam& cam = camera({1, 3, -10});
  cam.followOnX = cam.followOnY = true;
  cam.constrainedOnX = true;
  cam.minX = -1;
  cam.maxX = 2;
  step();
  // Camera minus target at the start: (1 - 3, 3 - 1, -10 - 4) = (-2, 2, -14).
  EXPECT_EQ(cam.offset, (Vec3{-2, 2, -14}));
  EXPECT_EQ(at(cam), (Vec3{1, 3, -10})) << "the target has not moved";

  // The target goes to x = 2.5 and y = 6; adding the offset gives 0.5, inside the limits -1 to 2,
  // and 8.
  moveTarget({-0.5f, 5, 0});
  step();
  EXPECT_NEAR(at(cam).x, 0.5f, 1e-5);
  EXPECT_NEAR(at(cam).y, 8, 1e-5) << "y is not constrained, so its zero limits do not apply";
  // The target's x becomes 12.5, so the camera would stand at 10.5 and is held at 2, while y
  // follows to -14 + 2 = -12.
  moveTarget({10, -20, 0});
  step();
  EXPECT_EQ(at(cam).x, 2) << "clamped to maxX";
  EXPECT_NEAR(at(cam).y, -12, 1e-5);
  moveTarget({-30, 0, 0});
  step();
  EXPECT_EQ(at(cam).x, -1) << "clamped to minX";
  EXPECT_EQ(at(cam).z, -10);
}

TEST_F(FollowerCamTest, SmoothFollowLooksAheadWhileTheTargetRunsAndEasesBackWhenItStops) {
  target->transform().setPosition({5, 0, 0});
  FollowerCam& cam = camera({5, 0, -10});
  cam.followOnX = true;
  cam.useSmoothFollow = true;
  cam.smoothing = 1e-4f;  // the camera sits on its aim, so the aim can be read off it
  step(3);
  EXPECT_NEAR(at(cam).x, 5, 1e-3) << "a target standing still away from x = 0 is not running";

  for (int i = 0; i < 3; ++i) {
    moveTarget({0.2f, 0, 0});
    step();
    EXPECT_NEAR(at(cam).x, target->transform().position().x + 2, 1e-3) << "two units ahead";
  }
  // A step of 0.11 counts as running and flips the lead to the other side at once, while the 0.05
  // step below does not, so the threshold lies between them.
  moveTarget({-0.11f, 0, 0});
  step();
  EXPECT_NEAR(at(cam).x, target->transform().position().x - 2, 1e-3) << "turns with the target";
  moveTarget({0.05f, 0, 0});
  step();
  // The lead shrinks towards zero by 0.7 units a second, which is 0.7 / 60 in this one frame.
  EXPECT_NEAR(at(cam).x, target->transform().position().x - 2 + 0.7f / 60, 1e-3) << "a small step is no run";

  float standing = target->transform().position().x;
  // With the frame above this makes 60 frames, one second, so the lead has gone from -2 to -1.3.
  step(59);
  EXPECT_NEAR(at(cam).x, standing - 2 + 0.7f, 1e-3) << "0.7 units a second back";
  // The remaining 1.3 units need about 1.9 s at 0.7 a second; the three seconds given here would
  // carry the lead across zero if it did not stop there.
  advance(3);
  EXPECT_NEAR(at(cam).x, standing, 1e-3) << "and no further than the target";
}

TEST_F(FollowerCamTest, SmoothFollowClosesOnTheAimWithoutOvershoot) {
  target->transform().setPosition({0, 0, 0});
  FollowerCam& cam = camera({0, 0, -10});
  cam.followOnY = true;
  cam.useSmoothFollow = true;
  // Camera and target both start at y = 0, so the offset on y is zero and the aim is the target's
  // own height, 4 after the move.
  cam.useOffsetForSmooth = true;
  step();
  moveTarget({0, 4, 0});
  float previous = 0;
  for (int i = 0; i < 600; ++i) {
    step();
    float y = at(cam).y;
    // Checked on each frame, because an overshoot that settles again would not show in the final
    // position.
    ASSERT_GE(y, previous) << "frame " << i;
    ASSERT_LE(y, 4) << "frame " << i;
    previous = y;
  }
  EXPECT_NEAR(previous, 4, 1e-3);
  EXPECT_EQ(at(cam).z, -10);
}

TEST_F(FollowerCamTest, EachUpdateTypeMovesTheCameraInItsOwnPassOnly) {
  backend().setFrameStep(0.02);  // one physics step a frame
  struct Case {
    FollowerCam::UpdateType type;
    bool byFixed, byUpdate, byLate;
  };
  // The flags tell whether the camera has already moved by the end of each pass. Once moved it
  // stays moved for the frame, so FixedUpdate is seen in all three passes and LateUpdate only in
  // the last.
  const Case cases[] = {
      {FollowerCam::UpdateType::FixedUpdate, true, true, true},
      {FollowerCam::UpdateType::Update, false, true, true},
      {FollowerCam::UpdateType::LateUpdate, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    target->transform().setPosition({0, 0, 0});
    FollowerCam& cam = camera({0, 0, -10});
    cam.followOnX = true;
    cam.updateToUse = c.type;
    auto& probe = object("Probe").addComponent<PassProbe>();
    probe.camera = &cam.sceneObject();
    step();
    for (int i = 1; i <= 3; ++i) {
      moveTarget({1, 0, 0});
      step();
      // The target is at x = i and the offset on x is zero, so a camera that has not yet had its
      // pass still stands at i - 1.
      EXPECT_EQ(probe.afterFixed, c.byFixed ? i : i - 1);
      EXPECT_EQ(probe.afterUpdate, c.byUpdate ? i : i - 1);
      EXPECT_EQ(probe.afterLate, c.byLate ? i : i - 1);
    }
    platform::destroy(cam.sceneObject());
    platform::destroy(probe.sceneObject());
    step();
  }
}

TEST_F(FollowerCamTest, WithoutATargetItWarnsOnceAndStaysPut) {
  FollowerCam& cam = camera({2, 2, -10});
  cam.target = nullptr;
  cam.followOnX = cam.followOnY = true;
  step(5);
  EXPECT_EQ(cam.offset, Vec3{});
  EXPECT_EQ(at(cam), (Vec3{2, 2, -10}));
  EXPECT_EQ(messages(LogType::WARNING).size(), 1u);

  cam.target = target;
  // Takes the offset afresh from the current positions: (2 - 3, 2 - 1, -10 - 4) = (-1, 1, -14).
  // The first step had no target and left it at zero.
  cam.InitCamera();
  EXPECT_EQ(cam.offset, (Vec3{-1, 1, -14}));
  moveTarget({1, 0, 0});
  step();
  EXPECT_EQ(at(cam), (Vec3{3, 2, -10})) << "follows once given a target";

  // The fixture's raw pointer must not be used after this; the camera's own reference reads as
  // empty and the camera keeps its last position.
  platform::destroy(*target);
  step(2);
  EXPECT_EQ(at(cam), (Vec3{3, 2, -10})) << "a destroyed target reads as none";
}

}  // namespace
