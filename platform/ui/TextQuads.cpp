/*
 * Renders each piece of a layout to a texture at device resolution and emits quads that scale it
 * back to local units. add() first brings the cached rasters up to date, then walks the pieces
 * twice, for outlines and for fills. Rasters are matched to pieces by index alone, so the cache
 * must be invalidated whenever the layout is rebuilt.
 */
#include "platform/ui/TextQuads.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/FontFace.h"

namespace platform {

namespace {
// Larger text is rendered at this size and its quad scaled up, which bounds the size of the
// textures.
constexpr int MAX_RASTER_SIZE = 512;
constexpr float OUTLINE_PER_PIXEL = 0.125f;

// `top` is the upper edge with y up, so the rectangle starts at top - h. A missing texture is
// skipped because a quad without one would draw as a plain coloured block.
void addPicture(std::vector<UiQuad>& out, const std::shared_ptr<Texture>& texture, float left, float top,
                float unitsPerPixel, Color color) {
  if (!texture) return;
  float w = static_cast<float>(texture->width()) * unitsPerPixel,
        h = static_cast<float>(texture->height()) * unitsPerPixel;
  out.push_back({texture, {left, top - h, w, h}, {0, 0, 1, 1}, color});
}
}  // namespace

void TextQuads::add(std::vector<UiQuad>& out, const TextLayout& layout, const std::vector<TextSpan>& spans,
                    float fontSize, const Font& font, const TextLook& look, float pixelsPerUnit) {
  // New slots have pixel size 0 and no fill, so the loop below renders them.
  pieces_.resize(layout.pieces.size());
  auto spanOf = [&](size_t i) { return spans.empty() ? nullptr : &spans[static_cast<size_t>(layout.pieces[i].span)]; };
  auto sizeOf = [&](size_t i) { return spanOf(i) && spanOf(i)->size ? *spanOf(i)->size : fontSize; };
  auto colorOf = [&](size_t i) {
    const TextSpan* span = spanOf(i);
    return span && span->color ? span->color->withAlpha(span->color->a * look.color.a) : look.color;
  };

  for (size_t i = 0; i < layout.pieces.size(); ++i) {
    // A size of 14 at 2 pixels per unit is rendered at 28 pixels. An outline width of 0.5 then
    // gives 0.5 * 28 * 0.125 = 1.75, rounded to 2 pixels.
    int pixels = std::clamp(static_cast<int>(std::lround(sizeOf(i) * pixelsPerUnit)), 1, MAX_RASTER_SIZE);
    int outline = 0;
    if (look.outlineWidth > 0)
      outline = std::max(
          1, static_cast<int>(std::lround(look.outlineWidth * static_cast<float>(pixels) * OUTLINE_PER_PIXEL)));
    Raster& r = pieces_[i];
    // Only the resolution and outline are compared; a change of text, font or style is not noticed
    // here.
    if (r.pixelSize == pixels && r.outline == outline && r.fill) continue;
    FontStyle style{spanOf(i) && spanOf(i)->bold, spanOf(i) && spanOf(i)->italic, 0};
    const FontFace& face = FontFace::get(font, pixels, style);
    const std::string& text = layout.pieces[i].text;
    r = {pixels, outline, face.ascent(), face.render(text), nullptr};
    if (outline > 0) {
      style.outline = outline;
      r.outlined = FontFace::get(font, pixels, style).render(text);
    }
  }

  // Outlines first, so no outline covers a neighbouring piece's letters.
  for (bool outlines : {true, false})
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
      const Raster& r = pieces_[i];
      // Uses the rounded, clamped raster size, so the quad keeps its size in units: 14 / 28 is 0.5
      // units per pixel, and 1024 / 512 is 2.
      float unitsPerPixel = sizeOf(i) / static_cast<float>(r.pixelSize);
      float left = layout.pieces[i].x, top = layout.pieces[i].baseline + static_cast<float>(r.ascent) * unitsPerPixel;
      Color color = colorOf(i);
      if (!outlines) {
        addPicture(out, r.fill, left, top, unitsPerPixel, color);
      } else if (r.outlined) {
        // The outlined picture starts one outline further left and up, so that its letters line up
        // with the fill's.
        float o = static_cast<float>(r.outline) * unitsPerPixel;
        addPicture(out, r.outlined, left - o, top + o, unitsPerPixel,
                   look.outlineColor.withAlpha(look.outlineColor.a * color.a));
      }
    }
}

}  // namespace platform
