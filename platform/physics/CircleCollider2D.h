#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

// A circle of `radius` around `offset`, in the object's local units; under a non-uniform scale it
// takes the larger axis. Without a radius it encloses the longer side of the object's sprite
// bounds (0.5 when there is none).
class CircleCollider2D : public Collider2D {
 public:
  float radius() const;
  void setRadius(float radius);

 protected:
  void buildShapes(const ShapeFrame& frame, std::vector<ColliderShape>& out) const override;
  void fitToSprite() override;

 private:
  float radius_ = 0.5f;
  bool radiusSet_ = false;
};

}  // namespace platform
