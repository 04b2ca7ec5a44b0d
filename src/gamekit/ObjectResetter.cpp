/*
 * Records the object's transform as it awakes and writes it back on DoReset. Calling GetOriginal
 * again makes the current state the one to return to.
 */
#include "src/gamekit/ObjectResetter.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace VyrUtils::GameUtil {

void ObjectResetter::awake() { GetOriginal(); }

void ObjectResetter::GetOriginal() {
  auto& t = transform();
  originalPosition = t.position();
  originalScale = t.localScale();
  originalRotation = t.eulerAngles();
  // Without the flag sRenderer is not looked up, so turning ResetColor on later restores no colour
  // until GetOriginal runs again.
  if (!ResetColor) return;
  sRenderer = getComponent<platform::SpriteRenderer>();
  // The transform is recorded by now, so DoReset still restores it after this throw.
  if (!sRenderer)
    throw std::runtime_error("ResetColor is true but " + sceneObject().name() + " has no attached SpriteRenderer");
  originalColor = sRenderer->color();
}

void ObjectResetter::DoReset() {
  auto& t = transform();
  t.setPosition(originalPosition);
  t.setLocalScale(originalScale);
  t.setEulerAngles(originalRotation);
  // A missing renderer was already reported when the colour could not be recorded.
  if (ResetColor && sRenderer) sRenderer->setColor(originalColor);
}

}  // namespace VyrUtils::GameUtil
