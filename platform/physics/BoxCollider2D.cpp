/*
 * Describes a box as four corners computed from size and offset. Both are fitted to the sprite
 * once, unless they were set, and a new size is passed on through geometryChanged().
 */
#include "platform/physics/BoxCollider2D.h"

#include <stdexcept>

namespace platform {

Vec2 BoxCollider2D::size() const {
  ensureFitted();
  return size_;
}

void BoxCollider2D::setSize(Vec2 size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y)) throw std::invalid_argument("Box collider size must be finite");
  sizeSet_ = true;
  size_ = size;
  geometryChanged();
}

void BoxCollider2D::buildShapes(const ShapeFrame& frame, std::vector<ColliderShape>& out) const {
  Vec2 half = size_ / 2;
  Vec2 c = offset();
  ColliderShape box;
  box.count = 4;
  // Corners run counter-clockwise in local space: size (2,4) at offset (1,0) gives (0,-2), (2,-2),
  // (2,2), (0,2) before the frame is applied.
  box.vertices[0] = frame.apply({c.x - half.x, c.y - half.y});
  box.vertices[1] = frame.apply({c.x + half.x, c.y - half.y});
  box.vertices[2] = frame.apply({c.x + half.x, c.y + half.y});
  box.vertices[3] = frame.apply({c.x - half.x, c.y + half.y});
  out.push_back(box);
}

void BoxCollider2D::fitToSprite() {
  auto sprite = spriteBounds();
  if (!sprite) return;
  // Size and offset are fitted separately, so setting one still lets the other follow the sprite.
  if (!sizeSet_) size_ = sprite->size.xy();
  fitOffset(*sprite);
}

}  // namespace platform
