/*
 * Looks up the other collider's object at call time, giving null when the reference yields no
 * collider.
 */
#include "platform/physics/Collision2D.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

namespace platform {

SceneObject* Collision2D::sceneObject() const {
  Collider2D* c = collider.get();
  return c ? &c->sceneObject() : nullptr;
}

}  // namespace platform
