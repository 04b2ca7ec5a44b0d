#include "platform/render/SpriteRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"

namespace platform {

namespace {
Bounds transformBounds(const Bounds& local, const Mat4& m) {
  Vec3 lo = local.min(), hi = local.max();
  Bounds out{m.multiplyPoint(lo), {}};
  for (int i = 1; i < 8; ++i)
    out.encapsulate(m.multiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  return out;
}
}  // namespace

Bounds SpriteRenderer::bounds() const {
  const Transform& t = transform();
  if (!sprite_) return {t.position(), {}};
  Bounds local = sprite_->localBounds();
  // Flipping mirrors the picture about the pivot.
  Vec3 c = local.center;
  if (flipX_) c.x = -c.x;
  if (flipY_) c.y = -c.y;
  return transformBounds({c, local.size}, t.localToWorldMatrix());
}

void SpriteRenderer::draw(RenderContext& context) const {
  if (!sprite_ || color_.a <= 0) return;
  Mat4 m = transform().localToWorldMatrix();
  if (flipX_ || flipY_) m = m * Mat4::trs({}, Quat::identity(), {flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f, 1});
  context.drawSprite(*sprite_, m, color_, activeMaterial());
}

}  // namespace platform
