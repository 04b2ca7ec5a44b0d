/*
 * Transforms quads to device pixels and gathers them as triangles until the texture changes. add()
 * flushes the pending vertices before it switches texture, and the destructor flushes the rest, so
 * drawing order follows the order of the calls. The two static functions build the world-to-pixel
 * matrix that a list is constructed with.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

#include "platform/render/RenderContext.h"

namespace platform {

Mat4 UiDrawList::pixelMatrix(const RenderContext& context) {
  // The context maps points affinely, so three unit steps and the origin give its matrix.
  Vec2 o = context.toPixels({0, 0, 0});
  Vec2 ex = context.toPixels({1, 0, 0}) - o, ey = context.toPixels({0, 1, 0}) - o, ez = context.toPixels({0, 0, 1}) - o;
  Mat4 m;
  // Elements are stored by column: the images of the x, y and z axes, then the origin in 12 and
  // 13.
  m.m[0] = ex.x, m.m[1] = ex.y, m.m[2] = 0;
  m.m[4] = ey.x, m.m[5] = ey.y, m.m[6] = 0;
  m.m[8] = ez.x, m.m[9] = ez.y, m.m[10] = 1;
  m.m[12] = o.x, m.m[13] = o.y, m.m[14] = 0;
  return m;
}

// Maps y to deviceHeight - y: with a height of 600, 0 becomes 600 and 600 becomes 0.
Mat4 UiDrawList::screenMatrix(int deviceHeight) {
  Mat4 m;
  m.m[5] = -1;
  m.m[13] = static_cast<float>(deviceHeight);
  return m;
}

// Takes the larger of the two axis scales, so a label stretched 3 by 1 is rendered for 3 and stays
// sharp along both.
float UiDrawList::pixelsPerUnit(const Mat4& localToWorld) const {
  Mat4 m = worldToPixels_ * localToWorld;
  return std::max(m.multiplyVector({1, 0, 0}).xy().length(), m.multiplyVector({0, 1, 0}).xy().length());
}

void UiDrawList::add(const std::vector<UiQuad>& quads, const Mat4& localToWorld) {
  Mat4 m = worldToPixels_ * localToWorld;
  for (const UiQuad& q : quads) {
    // Tested before the texture, so a quad that shows nothing does not split a batch.
    if (q.color.a <= 0 || q.rect.width == 0 || q.rect.height == 0) continue;
    if (q.texture != texture_) {
      flush();
      texture_ = q.texture;
    }
    const Rect& r = q.rect;
    Vec2 tl = m.multiplyPoint({r.x, r.yMax(), 0}).xy(), tr = m.multiplyPoint({r.xMax(), r.yMax(), 0}).xy();
    Vec2 bl = m.multiplyPoint({r.x, r.y, 0}).xy(), br = m.multiplyPoint({r.xMax(), r.y, 0}).xy();
    float u0 = q.uv.x, u1 = q.uv.xMax(), v0 = q.uv.y, v1 = q.uv.yMax();
    // Two triangles share the diagonal from top left to bottom right. v0 goes with the top corners
    // because uv rows start at the top.
    vertices_.insert(vertices_.end(), {{tl, q.color, {u0, v0}},
                                       {tr, q.color, {u1, v0}},
                                       {br, q.color, {u1, v1}},
                                       {tl, q.color, {u0, v0}},
                                       {br, q.color, {u1, v1}},
                                       {bl, q.color, {u0, v1}}});
  }
}

void UiDrawList::flush() {
  if (!vertices_.empty()) device_.drawTriangles(texture_, vertices_);
  vertices_.clear();
}

}  // namespace platform
