/*
 * Builds a coloured triangle strip from a list of points. `worldPoints()` is the shared first step
 * of `bounds()` and `draw()`: it applies the object's matrix and closes the loop, so both see the
 * same path. `draw()` then widens each segment into its own quad in the xy plane and submits them
 * in one call.
 */
#include "platform/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"

namespace platform {

void LineRenderer::setPositionCount(int count) {
  if (count < 0) throw std::invalid_argument("Position count cannot be negative");
  positions_.resize(static_cast<size_t>(count));
}

// Checks the sign before the cast, as a negative index would become a huge `size_t`.
size_t LineRenderer::checkedIndex(int index) const {
  if (index < 0 || index >= positionCount())
    throw std::out_of_range("Line position " + std::to_string(index) + " out of " + std::to_string(positionCount()));
  return static_cast<size_t>(index);
}

Vec3 LineRenderer::getPosition(int index) const { return positions_[checkedIndex(index)]; }
void LineRenderer::setPosition(int index, Vec3 position) { positions_[checkedIndex(index)] = position; }

std::vector<Vec3> LineRenderer::worldPoints() const {
  std::vector<Vec3> points = positions_;
  if (!useWorldSpace_) {
    Mat4 m = transform().localToWorldMatrix();
    for (auto& p : points) p = m.multiplyPoint(p);
  }
  // Two points already form their whole line, so closing starts at three. The repeated first point
  // yields the closing segment.
  if (loop_ && points.size() > 2) points.push_back(points.front());
  return points;
}

Bounds LineRenderer::bounds() const {
  auto points = worldPoints();
  if (points.empty()) return {transform().position(), {}};
  Bounds b{points.front(), {}};
  for (auto& p : points) b.encapsulate(p);
  float grow = std::max(startWidth_, endWidth_);
  // Size grows by the full wider width, which is half of it on each side; z is left alone because
  // the line is flat.
  b.size += Vec3{grow, grow, 0};
  return b;
}

void LineRenderer::draw(RenderContext& context) const {
  auto points = worldPoints();
  if (points.size() < 2) return;
  // Width and colour run along the length, as the points lie.
  std::vector<float> along(points.size(), 0);
  // Running distance from the first point: (0,0), (3,0), (3,4) gives 0, 3, 7, so the middle point
  // takes its width and colour at 3/7.
  for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vec3::distance(points[i - 1], points[i]);
  // When all points coincide the length is 0, and dividing by 1 instead avoids NaN.
  float total = along.back() > 0 ? along.back() : 1;
  std::vector<WorldVertex> triangles;
  triangles.reserve((points.size() - 1) * 6);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec3 a = points[i], b = points[i + 1];
    Vec2 dir = (b - a).xy().normalized();
    // A segment without direction in the xy plane, such as one running along z, has no normal to
    // widen along.
    if (dir == Vec2{}) continue;
    Vec3 normal{-dir.y, dir.x, 0};
    float ta = along[i] / total, tb = along[i + 1] / total;
    Vec3 na = normal * (mathf::lerp(startWidth_, endWidth_, ta) / 2);
    Vec3 nb = normal * (mathf::lerp(startWidth_, endWidth_, tb) / 2);
    Color ca = Color::lerp(startColor_, endColor_, ta), cb = Color::lerp(startColor_, endColor_, tb);
    WorldVertex a0{a - na, ca, {}}, a1{a + na, ca, {}}, b0{b - nb, cb, {}}, b1{b + nb, cb, {}};
    triangles.insert(triangles.end(), {a0, a1, b1, a0, b1, b0});
  }
  context.drawTriangles(nullptr, triangles);
}

}  // namespace platform
