#pragma once

#include "platform/core/Routine.h"
#include "src/events/ParticleSystemEvent.h"

namespace VyrUtils::Visual {

// A particle effect that destroys its own object at the end of the frame in which it is done.
// Its own handler is subscribed first, so handlers subscribed later still run before the object goes.
class ParticleSystemCleaner : public events::ParticleSystemEvent {
 public:
  void awake() override;
  // Drops every listener and re-arms the effect, keeping the cleaner's own handler.
  void ResetEvent() override;

 private:
  void onDone(events::ParticleSystemEvent& effect);
  platform::Routine destroyMe();
};

}  // namespace VyrUtils::Visual
