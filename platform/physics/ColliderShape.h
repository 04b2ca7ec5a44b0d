#pragma once

#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

// Box2D's limit on the corners of one convex polygon.
inline constexpr int MAX_POLYGON_VERTICES = 8;

// One convex piece of a collider, in the frame of the body it sits on.
struct ColliderShape {
  enum class Kind { CIRCLE, POLYGON };
  Kind kind = Kind::POLYGON;
  Vec2 center;
  float radius = 0;
  std::array<Vec2, MAX_POLYGON_VERTICES> vertices{};
  int count = 0;

  bool operator==(const ColliderShape&) const = default;
};

// Maps a collider's local 2D points into its body's frame: the object's world matrix followed by
// the inverse of the body pose.
struct ShapeFrame {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // A circle stays a circle, so it takes the larger of the two axis scales.
  float radiusScale() const { return std::max(xAxis.length(), yAxis.length()); }
};

}  // namespace platform
