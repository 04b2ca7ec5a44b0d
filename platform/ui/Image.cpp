/*
 * Emits a single quad covering the rectangle, untextured when there is no sprite.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::addQuads(std::vector<UiQuad>& out, float) const {
  UiQuad q{nullptr, rectTransform().rect(), {0, 0, 1, 1}, drawColor()};
  if (sprite_ && sprite_->texture()) {
    q.texture = sprite_->texture();
    // Pixels become texture fractions: x 32 and width 64 in a 128-wide texture give 0.25 and 0.5.
    Rect r = sprite_->rect();
    auto w = static_cast<float>(q.texture->width()), h = static_cast<float>(q.texture->height());
    q.uv = {r.x / w, r.y / h, r.width / w, r.height / h};
  }
  out.push_back(std::move(q));
}

}  // namespace platform
