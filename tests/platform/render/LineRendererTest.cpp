#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using LineRendererTest = platform::testing::EngineTest;

TEST_F(LineRendererTest, PositionsAndBoundsInWorldOrLocalSpace) {
  auto& o = object("Outline");
  auto& line = o.addComponent<LineRenderer>();
  line.setPositionCount(3);
  line.setPosition(0, {0, 0, 0});
  line.setPosition(1, {2, 0, 0});
  line.setPosition(2, {2, 1, 0});
  line.setWidth(0.2f);
  EXPECT_THROW(line.setPosition(3, {}), std::out_of_range);
  EXPECT_THROW(line.getPosition(-1), std::out_of_range);

  Bounds b = line.bounds();
  EXPECT_NEAR(b.min().x, -0.1f, 1e-5f);
  EXPECT_NEAR(b.max().x, 2.1f, 1e-5f);
  EXPECT_NEAR(b.max().y, 1.1f, 1e-5f);

  o.transform().setPosition({10, 0, 0});
  EXPECT_NEAR(line.bounds().center.x, 1, 1e-5f) << "world points ignore the transform";
  line.setUseWorldSpace(false);
  EXPECT_NEAR(line.bounds().center.x, 11, 1e-5f);

  line.setPositionCount(1);
  EXPECT_EQ(line.positions(), std::vector<Vec3>{Vec3{}});
}
