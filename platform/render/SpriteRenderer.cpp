/*
 * Shows a sprite through the object's transform, mirrored on request. bounds() and draw() apply
 * the same flips, so the reported box matches the drawn picture.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"

namespace platform {

Bounds SpriteRenderer::bounds() const {
  const Transform& t = transform();
  if (!sprite_) return {t.position(), {}};
  Bounds local = sprite_->localBounds();
  // Flipping mirrors the picture about the pivot.
  Vec3 c = local.center;
  // Mirroring leaves the size alone: a sprite 2 units wide with its pivot at the left edge has its
  // centre at x = 1, flipped at -1.
  if (flipX_) c.x = -c.x;
  if (flipY_) c.y = -c.y;
  return transformBounds({c, local.size}, t.localToWorldMatrix());
}

void SpriteRenderer::draw(RenderContext& context) const {
  if (!sprite_ || color_.a <= 0) return;
  Mat4 m = transform().localToWorldMatrix();
  // Multiplied on the right, the flip acts in local space, before the object's own rotation and
  // position.
  if (flipX_ || flipY_) m = m * Mat4::trs({}, Quat::identity(), {flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f, 1});
  context.drawSprite(*sprite_, m, color_, activeMaterial());
}

}  // namespace platform
