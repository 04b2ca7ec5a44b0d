/*
 * Turns an outline into convex pieces whenever the points change, and hands those pieces out as
 * shapes on request. buildShapes() reads only pieces_, so every write to points_ has to be
 * followed by decompose().
 */
#include "platform/physics/PolygonCollider2D.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ConvexDecomposition.h"

namespace platform {

const std::vector<Vec2>& PolygonCollider2D::points() const {
  ensureFitted();
  return points_;
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  for (Vec2 p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
      throw std::invalid_argument("Polygon collider points must be finite");
  // Stays set even for an empty list, so fitToSprite() no longer replaces the points after this
  // call.
  pointsSet_ = true;
  points_ = std::move(points);
  decompose();
  geometryChanged();
}

void PolygonCollider2D::decompose() {
  auto result = physics::decomposeConvex(points_);
  if (!result.simple)
    Console::warning("PolygonCollider2D on " + sceneObject().name() + ": the outline crosses itself", this);
  pieces_ = std::move(result.pieces);
}

void PolygonCollider2D::buildShapes(const ShapeFrame& frame, std::vector<ColliderShape>& out) const {
  Vec2 shift = offset();
  for (const auto& piece : pieces_) {
    ColliderShape polygon;
    // The offset is added before the frame is applied, so it is a shift in local space.
    for (Vec2 v : piece) polygon.vertices[static_cast<size_t>(polygon.count++)] = frame.apply(v + shift);
    out.push_back(polygon);
  }
}

void PolygonCollider2D::fitToSprite() {
  auto sprite = spriteBounds();
  if (!sprite || pointsSet_) return;
  // Points are relative to the offset; the sprite's centre goes into the points themselves.
  Vec2 lo = sprite->min().xy(), hi = sprite->max().xy();
  // Counter-clockwise from the lower corner: bounds (-1, -1) to (1, 2) give (-1, -1), (1, -1), (1,
  // 2), (-1, 2).
  points_ = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  decompose();
}

}  // namespace platform
