/*
 * Checks small geometry helpers: launching a 2D body towards a point, bringing an angle into one
 * turn, and finding a midpoint. The launch tests use real bodies and recover the applied force
 * from the resulting velocity, while the pure calculations run without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/Geom.h"

using platform::Rigidbody2D;
using platform::Vec2;
using platform::Vec3;
using VyrUtils::Visual::Geom;

namespace {

// No gravity: a force acts over one physics step only, so the velocity it leaves is
// force / mass x step however many steps follow.
class GeomTest : public platform::testing::EngineTest {
 protected:
  static constexpr float STEP = 0.02f;

  void SetUp() override {
    EngineTest::SetUp();
    backend().setFrameStep(STEP);
  }
  Rigidbody2D& body(float mass = 2) {
    auto& b = object("Ball").addComponent<Rigidbody2D>();
    b.setGravityScale(0);
    b.setMass(mass);
    return b;
  }
  // The force one launch applied, read back from the velocity it gave.
  static Vec2 forceOf(const Rigidbody2D& b) { return b.velocity() * (b.mass() / STEP); }
};

TEST_F(GeomTest, LaunchPushesAlongTheNormalisedDirectionTimesTheVelocity) {
  struct Case {
    const char* what;
    Vec3 from, to;
    float velocity;
    Vec2 force;
  };
  // The first case goes (3, 4) from start to goal, a length of 5, which normalises to (0.6, 0.8)
  // and times 10 gives (6, 8). Points that coincide in x and y have no direction and must give no
  // force, not a division by zero.
  const Case cases[] = {
      {"a 3-4-5 throw", {1, 1, 0}, {4, 5, 0}, 10, {6, 8}},
      {"the length does not matter", {0, 0, 0}, {-30, 0, 0}, 5, {-5, 0}},
      {"depth is ignored", {0, 0, -3}, {0, 2, 7}, 4, {0, 4}},
      {"equal points", {2, 2, 0}, {2, 2, 0}, 40, {0, 0}},
      {"only depth apart", {2, 2, 0}, {2, 2, 9}, 40, {0, 0}},
      {"closer than the zero length", {0, 0, 0}, {8e-6f, 0, 0}, 40, {0, 0}},
  };
  for (const Case& c : cases) {
    Rigidbody2D& b = body();
    Geom::launchObj(b, c.from, c.to, c.velocity);
    step(2);
    Vec2 f = forceOf(b);
    EXPECT_NEAR(f.x, c.force.x, 1e-3) << c.what;
    EXPECT_NEAR(f.y, c.force.y, 1e-3) << c.what;
  }
}

TEST_F(GeomTest, LaunchingASceneObjectNeedsItsBody) {
  Rigidbody2D& b = body(1);
  Geom::launchObj(b.sceneObject(), {0, 0, 0}, {1, 1, 0}, 2);
  step(2);
  // The direction (1, 1) has length 1.414, so at velocity 2 each axis gets 2 / 1.414, the square
  // root of 2.
  Vec2 f = forceOf(b);
  EXPECT_NEAR(f.x, std::sqrt(2.0f), 1e-3);
  EXPECT_NEAR(f.y, std::sqrt(2.0f), 1e-3);

  auto& bare = object("Bare");
  try {
    Geom::launchObj(bare, {0, 0, 0}, {1, 1, 0}, 2);
    FAIL() << "launched an object without a body";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "only objects with a 2D rigid body can be launched");
  }
}

TEST(GeomMathTest, NormalRotationLiesInZeroTo360) {
  struct Case {
    float rot, expected;
  };
  // Whole turns are added or removed: 450 - 360 = 90 and -720.5 + 1080 = 359.5. For -1e-6 the sum
  // with 360 rounds to 360 in a float, which is outside the range, so 0 is expected.
  const Case cases[] = {{-30, 330}, {720, 0},          {0, 0},    {360, 0},   {359.5f, 359.5f},
                        {-360, 0},  {-720.5f, 359.5f}, {450, 90}, {-1e-6f, 0}};
  for (const Case& c : cases) EXPECT_NEAR(Geom::normalRotation(c.rot), c.expected, 1e-3) << c.rot;

  // Neighbouring floats of this size are much more than a full turn apart, so only the range is
  // checked and no exact angle.
  for (float huge : {1e30f, -1e30f, 3.4e38f}) {
    float r = Geom::normalRotation(huge);
    EXPECT_GE(r, 0) << huge;
    EXPECT_LT(r, 360) << huge;
  }
  const float inf = std::numeric_limits<float>::infinity();
  // Infinite and NaN inputs have no angle. The result is tested with isnan because NaN compares
  // unequal even to itself.
  for (float bad : {inf, -inf, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_TRUE(std::isnan(Geom::normalRotation(bad))) << bad;
}

TEST(GeomMathTest, MidPointIsTheAverage) {
  EXPECT_EQ(Geom::getMidPont({0, 0, 0}, {2, 4, -6}), (Vec3{1, 2, -3}));
  EXPECT_EQ(Geom::getMidPont({-1, 3, 5}, {-1, 3, 5}), (Vec3{-1, 3, 5}));
}

}  // namespace
