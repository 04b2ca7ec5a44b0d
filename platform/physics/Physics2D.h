#pragma once

#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

// Queries of the current engine's 2D physics world. They see every change of a transform or a
// collider at once. Disabled colliders and inactive objects are never found; triggers are. The
// order of several results is unspecified.
class Physics2D {
 public:
  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

  // The first collider along the ray; a zero direction tests the origin point. A collider that
  // holds the origin is hit there, at distance 0.
  static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE);
  static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE);
  // The same into a caller's buffer (cleared first), so per-frame callers need not allocate.
  static size_t raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& results);

  static Collider2D* overlapPoint(Vec2 point);
  static std::vector<Collider2D*> overlapPointAll(Vec2 point);
  static size_t overlapPointAll(Vec2 point, std::vector<Collider2D*>& results);
};

}  // namespace platform
