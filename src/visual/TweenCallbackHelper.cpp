/*
 * Returns before choosing between target and own object when nobody listens to the event.
 */
#include "src/visual/TweenCallbackHelper.h"

namespace VyrUtils::Visual {

void TweenCallbackHelper::dispatchWithSceneObject(platform::SceneObject* target) {
  if (!TweenEventSceneObject.hasSubscribers()) return;
  TweenEventSceneObject.raise(target ? *target : sceneObject());
}

}  // namespace VyrUtils::Visual
