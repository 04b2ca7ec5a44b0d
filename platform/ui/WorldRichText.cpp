/*
 * Draws rich text on a flat rectangle in the world. Layout happens in font pixels, while the size
 * is given in the object's own units; layoutToWorld() links the two and serves both drawing and
 * the mapping of screen points back to the text.
 */
#include "platform/ui/WorldRichText.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/ScreenPlane.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

void WorldRichText::setSize(Vec2 size) {
  if (size.x < 0 || size.y < 0) throw std::invalid_argument("Size must not be negative");
  size_ = size;
}

// Centred on the object's origin, so the text turns and scales about its middle.
Rect WorldRichText::layoutBox() const {
  Vec2 s = size_ * FONT_PIXELS_PER_UNIT;
  return {-s.x / 2, -s.y / 2, s.x, s.y};
}

Mat4 WorldRichText::layoutToWorld() const {
  constexpr float UNIT = 1 / FONT_PIXELS_PER_UNIT;
  // The shrink from font pixels to units applies first, then the object's own transform.
  return transform().localToWorldMatrix() * Mat4::trs({}, Quat::identity(), {UNIT, UNIT, 1});
}

// Covers the set size, not the extent of the text, so text that overflows can lie outside it.
Bounds WorldRichText::bounds() const {
  Vec2 h = size_ / 2;
  return transformBounds(Bounds::fromMinMax({-h.x, -h.y, 0}, {h.x, h.y, 0}), transform().localToWorldMatrix());
}

std::optional<Vec2> WorldRichText::screenToLayout(Vec2 screen, const Camera* camera) const {
  // Without a camera the main one is used; if there is none either, there is no result.
  if (!camera) camera = Camera::main();
  if (!camera) return std::nullopt;
  return screenPointToLocalPlane(screen, camera, layoutToWorld());
}

void WorldRichText::draw(RenderContext& context) const {
  if (color_.a <= 0) return;
  Mat4 toWorld = layoutToWorld();
  UiDrawList list(context.device(), UiDrawList::pixelMatrix(context));
  std::vector<UiQuad> quads;
  // The scale on screen is passed in so that the letters are rendered at the resolution they are
  // shown at.
  addTextQuads(quads, color_, list.pixelsPerUnit(toWorld));
  // The list's destructor flushes what is still pending when this function returns.
  list.add(quads, toWorld);
}

}  // namespace platform
