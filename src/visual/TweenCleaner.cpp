/*
 * Hooks Done in awake; each event starts a routine whose wait keeps the object alive for the rest
 * of that frame.
 */
#include "src/visual/TweenCleaner.h"

#include "platform/core/Engine.h"

namespace VyrUtils::Visual {

void TweenCleaner::awake() { Done.subscribe(this, &TweenCleaner::doneTween); }

void TweenCleaner::doneTween(platform::SceneObject&) { startRoutine(destroyMe()); }

platform::Routine TweenCleaner::destroyMe() {
  co_yield platform::waitForEndOfFrame();
  platform::destroy(sceneObject());
}

}  // namespace VyrUtils::Visual
