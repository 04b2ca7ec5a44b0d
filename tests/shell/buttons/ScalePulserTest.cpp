/*
 * Drives a pulser through engine time on an object scaled to 2, 2, 1 and reads back its x scale.
 * One default pulse lasts a second: x is 2.05 after 0.25 s, 2.1 at the half and 2 again at the
 * end.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/testing/EngineTest.h"
#include "src/shell/buttons/ScalePulser.h"

namespace {

class ScalePulserTest : public platform::testing::EngineTest {
 protected:
  shell::ScalePulser& pulser() {
    auto& o = object("Chapter");
    o.transform().setLocalScale({2, 2, 1});
    return o.addComponent<shell::ScalePulser>();
  }
  static float x(const shell::ScalePulser& p) { return p.transform().localScale().x; }
};

}  // namespace

TEST_F(ScalePulserTest, PulsesUpAndBackEachHalfOfItsDurationUntilEnded) {
  auto& p = pulser();
  p.startPulsating();
  EXPECT_TRUE(p.isShaking);
  for (int pulse = 0; pulse < 2; ++pulse) {
    advance(0.25);
    EXPECT_NEAR(x(p), 2.05f, 0.01);
    advance(0.25);
    EXPECT_NEAR(x(p), 2.1f, 0.005);
    EXPECT_NEAR(p.transform().localScale().z, 1, 1e-6);  // the default amount leaves z alone
    advance(0.5);
    EXPECT_NEAR(x(p), 2.0f, 0.005);
  }
  advance(0.3);
  p.endPulsating();
  EXPECT_FALSE(p.isShaking);
  EXPECT_EQ(x(p), 2.0f);
  advance(1);
  EXPECT_EQ(x(p), 2.0f);
}

TEST_F(ScalePulserTest, RestartedWithinAPulseItRunsOneLoopAndRestsWhenEnded) {
  auto& p = pulser();
  p.startPulsating();
  advance(0.1);
  p.endPulsating();
  p.startPulsating();
  advance(0.2);
  // The new amount counts from the resting scale, not from the pulse under way: half a second
  // later x is 2 + 0.5 = 2.5. A second loop left running would disturb that value.
  p.startPulsating({0.5f, 0.5f, 0}, 1);  // again while pulsing
  advance(0.5);
  EXPECT_NEAR(x(p), 2.5f, 0.01);
  p.endPulsating();
  EXPECT_EQ(x(p), 2.0f);
  for (int i = 0; i < 4; ++i) {
    advance(0.3);
    EXPECT_EQ(x(p), 2.0f);
  }
}
