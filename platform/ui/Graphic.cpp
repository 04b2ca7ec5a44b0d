/*
 * Ties a drawable component to the rectangle on its object, which serves as its default hit area.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Graphic::awake() { RectTransform::require(sceneObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::require(sceneObject()); }

const Canvas* Graphic::canvas() const {
  const auto* c = sceneObject().getComponentInParent<Canvas>();
  // The nearest canvas may only group, so the search goes on to its root.
  return c ? &c->rootCanvas() : nullptr;
}

bool Graphic::raycast(Vec2 screen, const Camera* camera) const {
  return rectTransform().containsScreenPoint(screen, camera);
}

}  // namespace platform
