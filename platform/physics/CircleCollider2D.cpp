/*
 * Describes a circle by centre and radius. The radius comes from setRadius() or, failing that,
 * from the sprite on the first fit.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

float CircleCollider2D::radius() const {
  ensureFitted();
  return radius_;
}

void CircleCollider2D::setRadius(float radius) {
  if (!std::isfinite(radius) || radius < 0) throw std::invalid_argument("Circle collider radius must be positive");
  radiusSet_ = true;
  radius_ = radius;
  geometryChanged();
}

void CircleCollider2D::buildShapes(const ShapeFrame& frame, std::vector<ColliderShape>& out) const {
  ColliderShape circle;
  circle.kind = ColliderShape::Kind::CIRCLE;
  circle.center = frame.apply(offset());
  // A radius has no position, so it takes only the frame's scale, while the centre goes through
  // the whole frame.
  circle.radius = radius_ * frame.radiusScale();
  out.push_back(circle);
}

void CircleCollider2D::fitToSprite() {
  auto sprite = spriteBounds();
  if (!sprite) return;
  // A sprite of 2 by 3 gives a radius of 1.5.
  if (!radiusSet_) radius_ = std::max(sprite->size.x, sprite->size.y) / 2;
  fitOffset(*sprite);
}

}  // namespace platform
