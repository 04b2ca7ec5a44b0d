/*
 * Draws text by rendering it once into a texture and showing that as a sprite. The sprite is built
 * on the first draw that needs it and kept until a setter that changes its look or placement drops
 * it; the colour is applied at draw time and needs no rebuild. bounds() measures the text through
 * the font instead and builds no sprite.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"

namespace platform {

namespace {
// Drawn larger than one font pixel per screen pixel would need, so text stays sharp when scaled up.
constexpr int RASTER_SCALE = 4;
constexpr int MAX_RASTER_SIZE = 256;

// Size 13 is rendered at 52 and size 1 at 8, while size 100 would need 400 and is held at 256.
int rasterSize(int fontSize) { return std::clamp(fontSize * RASTER_SCALE, 8, MAX_RASTER_SIZE); }
}  // namespace

void TextMesh::setText(std::string text) {
  // Setting the same text again keeps the rendered sprite, so a caller may do it every frame
  // cheaply.
  if (text == text_) return;
  text_ = std::move(text);
  invalidate();
}

const std::shared_ptr<Font>& TextMesh::font() const { return font_ ? font_ : Font::defaultFont(); }

void TextMesh::setFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  invalidate();
}

void TextMesh::setFontSize(int size) {
  if (size <= 0) throw std::invalid_argument("Font size must be positive");
  fontSize_ = size;
  invalidate();
}

void TextMesh::setCharacterSize(float size) {
  // Written as a negation so that NaN, for which every comparison is false, is refused too.
  if (!(size > 0)) throw std::invalid_argument("Character size must be positive");
  characterSize_ = size;
  invalidate();
}

void TextMesh::setAnchor(TextAnchor a) {
  anchor_ = a;
  invalidate();
}

void TextMesh::setAlignment(TextAlignment a) {
  alignment_ = a;
  invalidate();
}

Vec2 TextMesh::localSize() const {
  int raster = rasterSize(fontSize_);
  Vec2 px = font()->measure(text_, raster);
  // Undoes the raster enlargement: at font size 13 and character size 1, a text 104 raster pixels
  // wide (raster 52) is 104 * 13 / 52 / 10 = 2.6 units.
  float unitsPerRasterPixel =
      static_cast<float>(fontSize_) / static_cast<float>(raster) * characterSize_ / FONT_PIXELS_PER_UNIT;
  return px * unitsPerRasterPixel;
}

Vec2 TextMesh::pivot() const {
  // Relies on TextAnchor listing three columns per row from the top: MIDDLE_RIGHT is 5, so column
  // 5 % 3 = 2 gives x = 1 and row 5 / 3 = 1 gives y = 0.5.
  auto i = static_cast<int>(anchor_);
  float column = static_cast<float>(i % 3) * 0.5f;
  float row = 1.0f - static_cast<float>(i / 3) * 0.5f;
  return {column, row};
}

const std::shared_ptr<Sprite>& TextMesh::sprite() const {
  if (!sprite_ && !text_.empty()) {
    int raster = rasterSize(fontSize_);
    // When the font yields no texture the sprite stays empty, and the next call tries again.
    if (auto texture = font()->render(text_, raster, alignment_)) {
      // The inverse of the factor in localSize(), here 52 / 13 * 10 = 40 pixels per unit; the two
      // must change together or the bounds no longer fit the drawn text.
      float ppu = static_cast<float>(raster) / static_cast<float>(fontSize_) * FONT_PIXELS_PER_UNIT / characterSize_;
      Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
      sprite_ = Sprite::create(texture, whole, pivot(), ppu, text_);
    }
  }
  return sprite_;
}

Bounds TextMesh::bounds() const {
  Vec2 size = localSize();
  if (size.x <= 0) return {transform().position(), {}};
  Vec2 p = pivot();
  Vec3 lo{-p.x * size.x, -p.y * size.y, 0};
  return transformBounds(Bounds::fromMinMax(lo, lo + Vec3{size.x, size.y, 0}), transform().localToWorldMatrix());
}

void TextMesh::draw(RenderContext& context) const {
  if (color_.a <= 0) return;
  if (const auto& s = sprite()) context.drawSprite(*s, transform().localToWorldMatrix(), color_, activeMaterial());
}

}  // namespace platform
