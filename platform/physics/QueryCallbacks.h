#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {
class Collider2D;
}

namespace platform::physics {

// Finds the colliders holding a point: the first one, or every one into `all`.
class PointQuery : public b2QueryCallback {
 public:
  PointQuery(Vec2 point, std::vector<Collider2D*>* all) : point_(point.x, point.y), all_(all) {}
  bool ReportFixture(b2Fixture* fixture) override;
  Collider2D* first = nullptr;

 private:
  b2Vec2 point_;
  std::vector<Collider2D*>* all_;
};

// Finds the colliders along a ray: the nearest one, or every one into `all` at its nearest edge.
class RayQuery : public b2RayCastCallback {
 public:
  RayQuery(Vec2 origin, Vec2 direction, float length, std::vector<RaycastHit2D>* all)
      : origin_(origin), direction_(direction), length_(length), all_(all) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;
  RaycastHit2D first;

 private:
  Vec2 origin_, direction_;
  float length_;
  std::vector<RaycastHit2D>* all_;
};

}  // namespace platform::physics
