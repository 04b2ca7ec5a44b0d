/*
 * Checks when an effect reports that it has finished: once its last particle is gone, or when a
 * life limit stops it. effect() builds a non-looping effect, subscribe() adds a numbered listener
 * whose id lands in `done` on each report, and advance() lets time pass.
 */
#include <gmock/gmock.h>

#include "platform/render/ParticleSystem.h"
#include "platform/testing/EngineTest.h"
#include "src/events/ParticleSystemEvent.h"

using namespace events;

namespace {
class ParticleDone : public platform::testing::EngineTest {
 protected:
  ParticleSystemEvent& effect(bool playOnAwake, float duration = 0.2f, float lifetime = 0.3f) {
    platform::Engine::BuildScope build(engine());  // fields are set before the effect wakes, as content does
    auto& o = object("fx");
    auto& ps = o.addComponent<platform::ParticleSystem>();
    ps.playOnAwake = playOnAwake;
    ps.duration = duration;
    ps.startLifetime = lifetime;
    ps.loop = false;
    auto& e = o.addComponent<ParticleSystemEvent>();
    return e;
  }
  int subscribe(ParticleSystemEvent& e) {
    int id = ++listeners;
    e.ParticleSystemDone.subscribe([this, id](ParticleSystemEvent&) { done.push_back(id); });
    return id;
  }
  int listeners = 0;
  std::vector<int> done;
};
}  // namespace

TEST_F(ParticleDone, AnEffectReportsDoneOnceWhenItsLastParticleIsGoneAndAgainAfterAReset) {
  auto& e = effect(true);
  int first = subscribe(e);
  advance(1.0);
  EXPECT_EQ(done, std::vector<int>{first});
  advance(1.0);
  EXPECT_EQ(done.size(), 1u);
  // ResetEvent drops the listeners as well as arming the event again: `done` ends as first,
  // second, without another entry for first.
  e.ResetEvent();
  int second = subscribe(e);
  e.attachedParticleSystem()->play();
  advance(1.0);
  EXPECT_EQ(done, (std::vector<int>{first, second}));
}

TEST_F(ParticleDone, AnEffectThatDoesNotPlayWhenCreatedStaysSilentUntilItHasRun) {
  auto& e = effect(false);
  subscribe(e);
  // An effect that never ran has no particles either, and that must not count as finished.
  advance(1.0);
  EXPECT_TRUE(done.empty());
  e.attachedParticleSystem()->play();
  advance(1.0);
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(ParticleDone, ALifeLimitStopsALongEffectAndASecondRunIsTimedAfresh) {
  auto& e = effect(true, 10.0f, 0.1f);
  e.maxLifeTime = 2;
  int first = subscribe(e);
  advance(1.9);
  EXPECT_TRUE(done.empty());
  advance(0.2);
  EXPECT_EQ(done, std::vector<int>{first}) << "done 2 s after it was first seen running";
  EXPECT_TRUE(e.attachedParticleSystem()->isStopped());
  advance(1.0);  // the last particles fade: the run is reported again once they are gone
  e.ResetEvent();
  int second = subscribe(e);
  done.clear();
  e.attachedParticleSystem()->play();
  advance(1.0);
  EXPECT_TRUE(done.empty()) << "the second run is not reported done at once";
  // 2.03 s into the run is just past the limit but short of the 0.1 s the last particles need to
  // fade, so a single report is expected.
  advance(1.03);
  EXPECT_EQ(done, std::vector<int>{second});
}

TEST_F(ParticleDone, UnderALifeLimitARunThatEndsByItselfDoesNotCutTheNextRunShort) {
  auto& e = effect(true, 0.2f, 0.1f);
  e.maxLifeTime = 2;
  subscribe(e);
  advance(1.0);
  ASSERT_EQ(done.size(), 1u) << "ended by itself after about 0.3 s";
  auto* ps = e.attachedParticleSystem();
  // Long enough that only the limit can end this run. After the next 1.5 s, 2.5 s have passed
  // since the first run's start.
  ps->duration = 10;
  ps->play();
  advance(1.5);
  EXPECT_EQ(done.size(), 1u) << "timed from the first run's start, this run would already be cut off";
  advance(0.6);
  EXPECT_EQ(done.size(), 2u) << "2 s after this run was first seen";
}
