/*
 * Watches a particle system each frame and raises ParticleSystemDone when it has died out or its
 * time limit has passed. dispatchedDone holds the report back until the effect is alive again.
 */
#include "src/events/ParticleSystemEvent.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace events {

platform::ParticleSystem* ParticleSystemEvent::attachedParticleSystem() {
  if (!pSystem) pSystem = getComponent<platform::ParticleSystem>();
  return pSystem;
}

void ParticleSystemEvent::awake() {
  // An effect that waits to be played is not alive yet and would otherwise be reported as done at
  // once.
  if (auto* ps = attachedParticleSystem(); ps && !ps->playOnAwake) dispatchedDone = true;
}

void ParticleSystemEvent::update() {
  auto* ps = attachedParticleSystem();
  if (!ps) return;
  if (ps->isAlive()) dispatchedDone = false;
  if (maxLifeTime != -1) {
    if (!started && !ps->isStopped()) {
      started = true;
      startTime = platform::Time::time();
    }
    // With a limit of 2, a run first seen at 10 ends at 12.
    if (started && platform::Time::time() - startTime >= maxLifeTime) {
      if (!dispatchedDone) raiseDone();
      started = false;
      startTime = 0;
      ps->stop();
      return;
    }
  }
  if (!ps->isAlive() && !ps->isPaused() && !dispatchedDone) {
    raiseDone();
    ps->stop();
  }
}

void ParticleSystemEvent::raiseDone() {
  // The flags are set before the event, so a handler calling ResetEvent is not overruled
  // afterwards.
  dispatchedDone = true;
  started = false;
  if (ParticleSystemDone.hasSubscribers()) ParticleSystemDone.raise(*this);
}

void ParticleSystemEvent::ResetEvent() {
  ParticleSystemDone.clear();
  dispatchedDone = false;
}

}  // namespace events
