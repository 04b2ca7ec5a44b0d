#include "platform/physics/QueryCallbacks.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/FixtureShapes.h"

namespace platform::physics {

bool PointQuery::ReportFixture(b2Fixture* fixture) {
  if (!fixture->TestPoint(point_)) return true;
  Collider2D* c = colliderOf(fixture);
  if (!all_) {
    first = c;
    return false;
  }
  // A polygon of several pieces may hold the point in two of them.
  if (std::find(all_->begin(), all_->end(), c) == all_->end()) all_->push_back(c);
  return true;
}

float RayQuery::ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2& normal, float fraction) {
  Collider2D* c = colliderOf(fixture);
  float distance = fraction * length_;
  RaycastHit2D hit{c, origin_ + direction_ * distance, fromB2(normal), distance};
  if (!all_) {
    if (!first || distance < first.distance) first = hit;
    return fraction;  // only nearer hits matter from here on
  }
  auto same = std::find_if(all_->begin(), all_->end(), [c](const RaycastHit2D& h) { return h.collider == c; });
  if (same == all_->end())
    all_->push_back(hit);
  else if (distance < same->distance)
    *same = hit;
  return 1;
}

}  // namespace platform::physics
