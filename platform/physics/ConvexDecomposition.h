#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform::physics {

struct ConvexPieces {
  // Counter-clockwise, each with at most MAX_POLYGON_VERTICES corners.
  std::vector<std::vector<Vec2>> pieces;
  // False when the outline crosses itself; the pieces then cover only part of it.
  bool simple = true;
};

// Splits a closed outline (either winding) into convex pieces: the outline itself when it is
// convex and small enough, triangles by ear clipping otherwise.
ConvexPieces decomposeConvex(std::span<const Vec2> outline);

}  // namespace platform::physics
