/*
 * Checks LookAtMouse, which turns an object about z so that its up direction points at a
 * coordinate, another object or a touch. The fixture creates the looker and a camera with a known
 * pixel scale, so touch positions can be worked out by hand. The tests cover the angles and their
 * clamp, then the sleep that suspends turning, then touches fed through ScriptedInput one step at
 * a time.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"
#include "src/gamekit/LookAtMouse.h"

using platform::LogType;
using platform::Vec3;
using VyrUtils::GameUtil::LookAtMouse;

namespace {
class LookAtMouseTest : public platform::testing::EngineTest {
 protected:
  LookAtMouse& looker(Vec3 at = {2, 3, 0}) {
    auto& o = object("Arrow");
    o.transform().setPosition(at);
    return o.addComponent<LookAtMouse>();
  }
  // The z angle in (-180, 180].
  static float angle(const LookAtMouse& l) {
    // fmod leaves a value between -360 and 360, so one shift is enough: 270 becomes -90, and -180
    // becomes 180.
    float z = std::fmod(l.transform().eulerAngles().z, 360.0f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
  }
  // A 1280x720 screen over a camera of size 5 centred on the origin: 72 pixels a unit.
  void mainCamera() {
    auto& cam = object("Main Camera");
    cam.setTag(platform::Camera::MAIN_CAMERA_TAG);
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<platform::Camera>();
  }
  // Offsets are in world units from the screen centre, so (3, 0) becomes pixel (856, 360).
  static platform::Vec2 pixel(float x, float y) { return {640 + x * 72, 360 + y * 72}; }
};
}  // namespace

TEST_F(LookAtMouseTest, TurnsItsUpDirectionTowardsThePoint) {
  struct Case {
    const char* what;
    Vec3 offset;
    bool clamp;
    float expected;
  };
  // The expected angle is the direction's angle minus 90, because up is the side that points.
  // Below left is -135, which gives -225, or 135. The clamp acts before the subtraction: left is
  // 180, limited to 45, giving -45. A zero offset in x and y counts as direction 0, hence -90.
  const Case cases[] = {
      {"above", {0, 4, 0}, false, 0},
      {"right", {3, 0, 0}, false, -90},
      {"left", {-3, 0, 0}, false, 90},
      {"below left", {-1, -1, 0}, false, 135},
      {"the same point", {0, 0, 0}, false, -90},
      {"only in depth", {0, 0, 5}, false, -90},
      {"left, clamped to [0, 45]", {-3, 0, 0}, true, -45},
      {"below, clamped to [0, 45]", {0, -2, 0}, true, -90},
      {"at 30, within the clamp", {std::cos(0.5236f), std::sin(0.5236f), 0}, true, -60},
  };
  LookAtMouse& l = looker();
  l.AutoLook = false;
  l.minAngle = 0;
  l.maxAngle = 45;
  for (const Case& c : cases) {
    l.clamp = c.clamp;
    // No case expects 77, so a call that failed to turn the object would show.
    l.transform().setEulerAngles({0, 0, 77});
    l.LookAtCoord(l.transform().position() + c.offset);
    EXPECT_NEAR(angle(l), c.expected, 1e-3) << c.what;
  }

  auto& target = object("Target");
  target.transform().setPosition({2, -5, 0});
  l.clamp = false;
  l.LookAtObject(target);
  EXPECT_NEAR(angle(l), 180, 1e-3) << "an object straight below";
}

TEST_F(LookAtMouseTest, SleepsFromTheEndOfTheFrameUntilItsTimeIsUpOrItIsWoken) {
  LookAtMouse& l = looker({0, 0, 0});
  l.AutoLook = false;
  l.Sleep(1);
  EXPECT_FALSE(l.IsSleeping()) << "only from the end of the frame";
  step();
  EXPECT_TRUE(l.IsSleeping());
  l.LookAtCoord({5, 0, 0});
  EXPECT_NEAR(angle(l), 0, 1e-3) << "a sleeping object does not turn";
  advance(0.9);
  EXPECT_TRUE(l.IsSleeping());
  advance(0.15);
  EXPECT_FALSE(l.IsSleeping());
  l.LookAtCoord({5, 0, 0});
  EXPECT_NEAR(angle(l), -90, 1e-3);

  l.Sleep(5);
  step();
  l.WakeUp();
  EXPECT_FALSE(l.IsSleeping());
  // Longer than the stopped five-second sleep would have lasted.
  advance(6);
  EXPECT_FALSE(l.IsSleeping()) << "the stopped sleep does not come back";

  l.Sleep(1);
  l.WakeUp();
  step(2);
  EXPECT_FALSE(l.IsSleeping()) << "woken before the sleep began";

  // The second sleep does not extend the first: after 1.1 seconds the one-second sleep has ended
  // and woken the object, with the longer one still running.
  l.Sleep(1);
  step();
  l.Sleep(3);
  advance(1.1);
  EXPECT_FALSE(l.IsSleeping()) << "the first sleep to finish wakes the object";
}

TEST_F(LookAtMouseTest, FollowsTheTouchWhileItBeginsOrMoves) {
  mainCamera();
  platform::testing::ScriptedInput input(engine());
  LookAtMouse& l = looker({0, 0, 0});

  input.pressMouse(0, pixel(0, 3));
  step();
  EXPECT_NEAR(angle(l), 0, 1e-3) << "began above";
  input.moveMouse(pixel(3, 0));
  step();
  EXPECT_NEAR(angle(l), -90, 1e-3) << "moved to the right";

  // The touch is still held to the right, so following it would turn the object back to -90.
  l.transform().setEulerAngles({0, 0, 12});
  step();
  EXPECT_NEAR(angle(l), 12, 1e-3) << "a touch that stays put is not followed";
  input.releaseMouse();
  input.moveMouse(pixel(-3, 0));
  step(2);
  EXPECT_NEAR(angle(l), 12, 1e-3) << "nor one that has ended";

  l.AutoLook = false;
  input.pressMouse(0, pixel(0, -3));
  step();
  EXPECT_NEAR(angle(l), 12, 1e-3) << "AutoLook off";
  EXPECT_TRUE(console().empty());
}

TEST_F(LookAtMouseTest, WithoutAMainCameraTouchesAreIgnoredWithOneWarning) {
  platform::testing::ScriptedInput input(engine());
  LookAtMouse& l = looker();
  input.pressMouse(0, {100, 100});
  step();
  // A second touch event, to show that the warning is not repeated.
  input.moveMouse({200, 300});
  step();
  EXPECT_NEAR(angle(l), 0, 1e-3);
  EXPECT_THAT(messages(LogType::WARNING),
              ::testing::ElementsAre("LookAtMouse: there is no main camera to read touches with"));
}
