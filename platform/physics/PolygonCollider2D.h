#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

namespace platform {

// A closed outline of local points (either winding, concave allowed) shifted by `offset`. Without
// points it takes the rectangle of the object's sprite bounds (and stays empty when there is none).
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const;
  // An outline that crosses itself is reported on the console and only partly covered.
  void setPoints(std::vector<Vec2> points);

 protected:
  void buildShapes(const ShapeFrame& frame, std::vector<ColliderShape>& out) const override;
  void fitToSprite() override;

 private:
  void decompose();

  std::vector<Vec2> points_;
  bool pointsSet_ = false;
  std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace platform
