/*
 * Cuts a polygon outline into convex counter-clockwise pieces that fit Box2D's corner limit. The
 * outline is first stripped of repeated neighbouring points, tested for self-crossing and turned
 * counter-clockwise; the later corner tests depend on that winding. A small convex outline passes
 * through whole, and anything else is clipped ear by ear into triangles. Too few points or almost
 * no area gives no pieces.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ColliderShape.h"

namespace platform::physics {

namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn, negative for a right
// turn, 0 when the points are in line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
  return area / 2;
}

// Expects counter-clockwise order; corners on a straight line pass.
bool isConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
  return true;
}

// Expects a counter-clockwise triangle. Points on its border count as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Whether q, known to lie on the line through a and b, lies on the segment between them.
bool withinSegment(Vec2 a, Vec2 b, Vec2 q) {
  return std::min(a.x, b.x) <= q.x && q.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= q.y &&
         q.y <= std::max(a.y, b.y);
}

// Whether two edges that share no corner cross or touch.
bool edgesMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Strictly opposite signs on both edges mean a proper crossing; a 0 means a corner lies on the
  // other edge's line, which counts only if it falls within that edge.
  float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && withinSegment(c, d, a)) || (d2 == 0 && withinSegment(c, d, b)) ||
         (d3 == 0 && withinSegment(a, b, c)) || (d4 == 0 && withinSegment(a, b, d));
}

bool crossesItself(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours across the closing corner
      if (edgesMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

}  // namespace

ConvexPieces decomposeConvex(std::span<const Vec2> outline) {
  ConvexPieces out;
  std::vector<Vec2> p;
  for (Vec2 v : outline)
    if (p.empty() || !(v == p.back())) p.push_back(v);
  while (p.size() > 1 && p.front() == p.back()) p.pop_back();
  if (p.size() < 3) return out;
  out.simple = !crossesItself(p);
  float area = signedArea(p);
  if (std::fabs(area) < 1e-12f) return out;
  if (area < 0) std::reverse(p.begin(), p.end());
  if (p.size() <= static_cast<size_t>(MAX_POLYGON_VERTICES) && isConvex(p)) {
    out.pieces.push_back(std::move(p));
    return out;
  }

  // Clipping removes indices from this list and leaves p untouched, so ia, ib and ic identify
  // corners even where two points have equal coordinates.
  std::vector<size_t> left(p.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      size_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
      Vec2 a = p[ia], b = p[ib], c = p[ic];
      float turn = cross(a, b, c);
      if (turn < 0) continue;  // reflex corner
      if (turn == 0) {
        // A corner on a straight line adds no area; dropping it keeps the ears findable.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        continue;
      }
      // An ear must hold no other remaining corner. In the L shape (0,0), (2,0), (2,1), (1,1),
      // (1,2), (0,2), the corner (0,0) is blocked because (1,1) lies on the edge from (2,0) to
      // (0,2); the next corner gives the triangle (0,0), (2,0), (2,1).
      bool blocked = false;
      for (size_t k : left)
        if (k != ia && k != ib && k != ic && insideTriangle(p[k], a, b, c)) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      out.pieces.push_back({a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // A full round without a removal would repeat forever, so the pieces found so far are
    // returned.
    if (!clipped) {
      // Only an outline that crosses itself has no ear left.
      out.simple = false;
      return out;
    }
  }
  // The last three corners may be in line, in which case they add no piece.
  if (cross(p[left[0]], p[left[1]], p[left[2]]) > 0) out.pieces.push_back({p[left[0]], p[left[1]], p[left[2]]});
  return out;
}

}  // namespace platform::physics
