/*
 * Checks a component that slides its object left from its starting place and wraps it back after
 * each tile length. Position is treated as a function of elapsed time, so the tests run the clock
 * to chosen moments and compare x with the start.
 */
#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/BackgroundRepeater.h"

using platform::LogType;
using platform::Vec3;
using VyrUtils::Visual::BackgroundRepeater;

namespace {

class BackgroundRepeaterTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend().setFrameStep(0.25);  // whole seconds fall on frames
  }
  BackgroundRepeater& repeater(float speed, float tile) {
    auto& o = object("Background");
    o.transform().setPosition({1, 2, 3});
    auto& r = o.addComponent<BackgroundRepeater>();
    r.scrollSpeed = speed;
    r.tileSizeZ = tile;
    return r;
  }
  // The small margin keeps a rounding error in the summed time from costing one frame too many.
  static void runTo(double seconds) {
    while (platform::Time::time() < seconds - 1e-9) platform::Engine::current().step();
  }
};

TEST_F(BackgroundRepeaterTest, SlidesLeftAndJumpsBackEveryTile) {
  BackgroundRepeater& r = repeater(2, 5);
  struct Sample {
    double time;
    float left;
  };
  // Expected shift is speed times time, modulo the tile: at 3 s, 2 x 3 = 6 wraps at 5 to 1; at
  // 6.25 s, 12.5 wraps to 2.5, which puts x at -1.5.
  for (Sample s : {Sample{1, 2}, Sample{2, 4}, Sample{2.5, 0}, Sample{3, 1}, Sample{5, 0}, Sample{6.25, 2.5f}}) {
    runTo(s.time);
    EXPECT_NEAR(r.transform().position().x, 1 - s.left, 1e-4) << "at " << s.time << " s";
    EXPECT_EQ(r.transform().position().y, 2);
    EXPECT_EQ(r.transform().position().z, 3);
  }
}

TEST_F(BackgroundRepeaterTest, WithoutATileLengthItStaysAtItsStartAndWarnsOnce) {
  for (float tile : {0.0f, -5.0f}) {
    // The first repeater is still alive in the second round, so a count of one there also shows
    // that it does not warn again.
    clearConsole();
    BackgroundRepeater& r = repeater(2, tile);
    step(8);
    EXPECT_EQ(r.transform().position(), (Vec3{1, 2, 3})) << tile;
    EXPECT_EQ(messages(LogType::WARNING).size(), 1u) << tile;
  }
}

}  // namespace
