/*
 * Builds sprites as a checked pixel rectangle of a texture and works out their box around the
 * pivot.
 */
#include "platform/render/Sprite.h"

#include <stdexcept>

namespace platform {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)),
      rect_(pixelRect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      name_(std::move(name)) {
  if (!texture_) throw std::invalid_argument("A sprite needs a texture");
  // Written as a negation so that NaN is refused too.
  if (!(pixelsPerUnit_ > 0)) throw std::invalid_argument("Pixels per unit must be positive");
  // The rectangle may touch the edge: x 32 with width 32 fits a 64-pixel-wide texture, while width
  // 33 throws.
  if (rect_.width <= 0 || rect_.height <= 0 || rect_.x < 0 || rect_.y < 0 ||
      rect_.xMax() > static_cast<float>(texture_->width()) || rect_.yMax() > static_cast<float>(texture_->height()))
    throw std::out_of_range("Sprite rectangle lies outside its texture");
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, std::string name) {
  if (!texture) throw std::invalid_argument("A sprite needs a texture");
  Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  if (name.empty()) name = texture->name();
  return create(std::move(texture), whole, {0.5f, 0.5f}, DEFAULT_PIXELS_PER_UNIT, std::move(name));
}

Bounds Sprite::localBounds() const {
  Vec2 size = worldSize();
  // The pivot sits at local zero: a 2 by 1 unit sprite with pivot (0.5, 0.5) spans (-1, -0.5) to
  // (1, 0.5).
  Vec3 lo{-pivot_.x * size.x, -pivot_.y * size.y, 0};
  return Bounds::fromMinMax(lo, lo + Vec3{size.x, size.y, 0});
}

}  // namespace platform
