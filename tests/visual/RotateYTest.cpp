/*
 * Spins an object and checks its angles: 120 steps last two seconds, so the start angle of 10
 * degrees about y becomes 12.
 */
#include <gtest/gtest.h>

#include "platform/testing/EngineTest.h"
#include "src/visual/RotateY.h"

using RotateYTest = platform::testing::EngineTest;

TEST_F(RotateYTest, TurnsOneDegreeASecondAboutTheVerticalAxis) {
  auto& o = object("Spinner");
  o.transform().setEulerAngles({0, 10, 0});
  o.addComponent<visual::RotateY>();
  step(120);
  platform::Vec3 angles = o.transform().eulerAngles();
  EXPECT_NEAR(angles.y, 12, 1e-3);
  EXPECT_NEAR(angles.x, 0, 1e-3);
  EXPECT_NEAR(angles.z, 0, 1e-3);
}
