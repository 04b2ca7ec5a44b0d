#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

namespace platform {

// A rectangle of `size` around `offset`, in the object's local units. Without a size it takes the
// bounds of the object's sprite (1 by 1 when there is none).
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const;
  void setSize(Vec2 size);

 protected:
  void buildShapes(const ShapeFrame& frame, std::vector<ColliderShape>& out) const override;
  void fitToSprite() override;

 private:
  Vec2 size_{1, 1};
  bool sizeSet_ = false;
};

}  // namespace platform
