#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Collider2D;
class SceneObject;

// One result of a 2D ray cast or point test; empty (false) when nothing was hit.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;
  // The surface normal at the hit, facing the ray; zero for a point test.
  Vec2 normal;
  // From the ray's origin; 0 when the origin lies inside the collider.
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  SceneObject* sceneObject() const;
};

}  // namespace platform
