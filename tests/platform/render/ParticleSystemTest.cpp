#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

namespace {
class ParticleSystemTest : public platform::testing::EngineTest {
 protected:
  // A one-second run with one burst of 5 particles living 0.5 s, no steady rate.
  ParticleSystem& burstOnce(bool playOnAwake = true) {
    auto& ps = object("Stars").addComponent<ParticleSystem>();
    ps.duration = 1;
    ps.loop = false;
    ps.rateOverTime = 0;
    ps.startLifetime = 0.5f;
    ps.bursts = {{0, 5}};
    ps.playOnAwake = playOnAwake;
    return ps;
  }
};
}  // namespace

TEST_F(ParticleSystemTest, OneShotLivesThroughItsDurationThenStops) {
  auto& ps = burstOnce();
  EXPECT_TRUE(ps.isStopped()) << "plays just before its first update, once the content set it up";
  step();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 5);
  EXPECT_TRUE(ps.isAlive());
  advance(0.5);
  EXPECT_EQ(ps.particleCount(), 0) << "the particles' lifetime is over";
  EXPECT_TRUE(ps.isAlive()) << "the run is not over: it could still emit";
  EXPECT_FALSE(ps.isStopped());
  advance(0.55);
  EXPECT_FALSE(ps.isAlive());
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, NotPlayingOnAwakeWaitsForPlay) {
  auto& ps = burstOnce(false);
  step(3);
  EXPECT_FALSE(ps.isAlive());
  EXPECT_TRUE(ps.isStopped());
  ps.play();
  ps.simulate(0.1f);
  EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(ParticleSystemTest, PauseFreezesAndStopLetsParticlesFinish) {
  auto& ps = burstOnce();
  step();
  ps.pause();
  EXPECT_TRUE(ps.isPaused());
  advance(2);
  EXPECT_EQ(ps.particleCount(), 5) << "nothing ages while paused";
  EXPECT_TRUE(ps.isAlive());
  ps.play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_NEAR(ps.time(), 1.0f / 60, 1e-4f) << "play resumes a paused run";

  ps.stop();
  EXPECT_TRUE(ps.isStopped());
  EXPECT_TRUE(ps.isAlive()) << "stopped, but its particles still live";
  advance(0.5);
  EXPECT_FALSE(ps.isAlive());

  ps.play();
  ps.simulate(0.01f);
  EXPECT_EQ(ps.particleCount(), 5) << "a new run bursts again";
  ps.stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, RateLoopAndCap) {
  auto& ps = object().addComponent<ParticleSystem>();
  ps.duration = 1;
  ps.loop = true;
  ps.rateOverTime = 10;
  ps.startLifetime = 100;
  ps.bursts = {{0.5f, 3}};
  ps.play();
  ps.simulate(2.55f);
  EXPECT_EQ(ps.particleCount(), 25 + 9) << "10 a second for 2.55 s, and the burst in each of three laps";
  EXPECT_NEAR(ps.time(), 0.55f, 1e-4f);
  ps.maxParticles = 36;
  ps.simulate(1);
  EXPECT_EQ(ps.particleCount(), 36) << "no more beyond the cap";
  ps.stop();
  ps.maxParticles = 1000;
  ps.simulate(1);
  EXPECT_EQ(ps.particleCount(), 36) << "a stopped emitter emits nothing";
  EXPECT_TRUE(ps.isAlive());
}

TEST_F(ParticleSystemTest, GravityAndSpeedMoveParticles) {
  auto& ps = burstOnce();
  ps.transform().setPosition({1, 2, 0});
  ps.startSpeed = 0;
  ps.gravityModifier = 1;
  ps.startLifetime = 5;
  ps.startSize = 0.5f;
  ps.play();
  ps.simulate(0.01f);
  ps.simulate(1);
  Bounds b = ps.bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-4f);
  EXPECT_NEAR(b.center.y, 2 - 9.81f, 1e-3f);
  EXPECT_NEAR(b.size.x, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, ReenablingReplaysWhenPlayingOnAwake) {
  auto& ps = burstOnce();
  step();
  advance(1.2);
  ASSERT_TRUE(ps.isStopped());
  ps.setEnabled(false);
  ps.setEnabled(true);
  EXPECT_TRUE(ps.isPlaying());
}
