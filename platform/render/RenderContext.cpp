/*
 * Turns world-space sprites and triangles into pixel-space vertices for a render device. The
 * constructor samples the camera once into worldToPixels_, and both draw calls go through that
 * matrix, so a context made before the camera or the device size changes keeps the old mapping.
 * Grayscale sprites first swap their texture through the effects object.
 */
#include "platform/render/RenderContext.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureEffects.h"

namespace platform {

namespace {
// World to device pixels (origin top-left) through the camera's view and viewport.
Mat4 worldToPixelMatrix(const Camera& camera, int deviceHeight) {
  // Four samples, the origin and a unit step along each axis, fix the whole matrix. This holds for
  // affine mappings only, as there is no perspective divide.
  Vec3 o = camera.worldToScreenPoint({0, 0, 0});
  Vec3 ex = camera.worldToScreenPoint({1, 0, 0}) - o;
  Vec3 ey = camera.worldToScreenPoint({0, 1, 0}) - o;
  Vec3 ez = camera.worldToScreenPoint({0, 0, 1}) - o;
  Mat4 m;
  auto h = static_cast<float>(deviceHeight);
  m.m[0] = ex.x, m.m[1] = -ex.y, m.m[2] = ex.z;
  m.m[4] = ey.x, m.m[5] = -ey.y, m.m[6] = ey.z;
  m.m[8] = ez.x, m.m[9] = -ez.y, m.m[10] = ez.z;
  // Screen y runs up and device y down, hence the negated y terms: at height 720, screen y 100
  // becomes 620.
  m.m[12] = o.x, m.m[13] = h - o.y, m.m[14] = o.z;
  return m;
}
}  // namespace

RenderContext::RenderContext(RenderDevice& device, const Camera& camera, TextureEffects& effects)
    : device_(device),
      camera_(camera),
      effects_(effects),
      worldToPixels_(worldToPixelMatrix(camera, device.height())) {}

Vec2 RenderContext::toPixels(Vec3 world) const { return worldToPixels_.multiplyPoint(world).xy(); }

void RenderContext::drawSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, const Material& material) {
  const std::shared_ptr<Texture>* texture = &sprite.texture();
  if (material.shader()->effect() == ShaderEffect::GRAYSCALE && material.effectAmount() > 0) {
    // The tint goes into the gray texture, so the vertices turn white; otherwise it would apply
    // twice.
    texture = &effects_.grayscaleOf(*texture, color, material.effectAmount());
    color = Color::white();
  }
  Bounds b = sprite.localBounds();
  Vec3 lo = b.min(), hi = b.max();
  Rect r = sprite.rect();
  auto tw = static_cast<float>((*texture)->width()), th = static_cast<float>((*texture)->height());
  // A rectangle with x 50 and width 100 in a 200-pixel-wide texture gives u from 0.25 to 0.75.
  float u0 = r.x / tw, u1 = r.xMax() / tw, v0 = r.y / th, v1 = r.yMax() / th;  // v0 is the top row
  Mat4 m = worldToPixels_ * localToWorld;
  Vec2 tl = m.multiplyPoint({lo.x, hi.y, 0}).xy(), tr = m.multiplyPoint({hi.x, hi.y, 0}).xy();
  Vec2 bl = m.multiplyPoint({lo.x, lo.y, 0}).xy(), br = m.multiplyPoint({hi.x, lo.y, 0}).xy();
  RenderVertex quad[6] = {{tl, color, {u0, v0}}, {tr, color, {u1, v0}}, {br, color, {u1, v1}},
                          {tl, color, {u0, v0}}, {br, color, {u1, v1}}, {bl, color, {u0, v1}}};
  device_.drawTriangles(*texture, quad);
}

void RenderContext::drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const WorldVertex> vertices) {
  // Clearing keeps the capacity, so later batches can reuse the memory.
  scratch_.clear();
  for (auto& v : vertices) scratch_.push_back({toPixels(v.position), v.color, v.uv});
  device_.drawTriangles(texture, scratch_);
}

}  // namespace platform
