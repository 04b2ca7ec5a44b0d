#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class ParticleSystem;
}

namespace events {

// Reports once per run when the particle effect of its object is done.
class ParticleSystemEvent : public platform::Component {
 public:
  platform::Event<ParticleSystemEvent&> ParticleSystemDone;
  // Seconds; -1 is no limit.
  float maxLifeTime = -1;

  platform::ParticleSystem* attachedParticleSystem();
  virtual void ResetEvent();

  void awake() override;
  void update() override;

 protected:
  void raiseDone();

 private:
  double startTime = 0;
  // Whether a limited run has been seen; the start time alone cannot say it (a run may start at 0).
  bool started = false;
  bool dispatchedDone = false;
  platform::ParticleSystem* pSystem = nullptr;
};

}  // namespace events
