/*
 * Destroys the effect's object once its done event fires. The handler only starts a routine, which
 * waits for the end of the frame so that the remaining listeners can still use the object.
 */
#include "src/visual/ParticleSystemCleaner.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace VyrUtils::Visual {

void ParticleSystemCleaner::awake() {
  ParticleSystemEvent::awake();
  ParticleSystemDone.subscribe(this, &ParticleSystemCleaner::onDone);
}

void ParticleSystemCleaner::ResetEvent() {
  ParticleSystemEvent::ResetEvent();
  // The base reset drops this handler too, so it has to be subscribed again afterwards or the
  // object would never be destroyed.
  ParticleSystemDone.subscribe(this, &ParticleSystemCleaner::onDone);
}

void ParticleSystemCleaner::onDone(events::ParticleSystemEvent&) { startRoutine(destroyMe()); }

platform::Routine ParticleSystemCleaner::destroyMe() {
  co_yield platform::waitForEndOfFrame();
  platform::destroy(sceneObject());
}

}  // namespace VyrUtils::Visual
