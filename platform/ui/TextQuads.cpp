#include "platform/ui/TextQuads.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/FontFace.h"

namespace platform {

namespace {
constexpr int MAX_RASTER_SIZE = 512;
constexpr float OUTLINE_PER_PIXEL = 0.125f;

void addPicture(std::vector<UiQuad>& out, const std::shared_ptr<Texture>& texture, float left, float top,
                float unitsPerPixel, Color color) {
  if (!texture) return;
  float w = static_cast<float>(texture->width()) * unitsPerPixel, h = static_cast<float>(texture->height()) * unitsPerPixel;
  out.push_back({texture, {left, top - h, w, h}, {0, 0, 1, 1}, color});
}
}  // namespace

void TextQuads::add(std::vector<UiQuad>& out, const TextLayout& layout, const std::vector<TextSpan>& spans,
                    float fontSize, const Font& font, const TextLook& look, float pixelsPerUnit) {
  pieces_.resize(layout.pieces.size());
  // Outlines go first, so no outline covers a neighbouring piece's letters.
  size_t outlinesAt = out.size();
  for (size_t i = 0; i < layout.pieces.size(); ++i) {
    const TextLayout::Piece& piece = layout.pieces[i];
    const TextSpan* span = spans.empty() ? nullptr : &spans[static_cast<size_t>(piece.span)];
    float size = span && span->size ? *span->size : fontSize;
    int pixels = std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, MAX_RASTER_SIZE);
    int outline = look.outlineWidth > 0
                      ? std::max(1, static_cast<int>(std::lround(look.outlineWidth * static_cast<float>(pixels) * OUTLINE_PER_PIXEL)))
                      : 0;
    FontStyle style{span && span->bold, span && span->italic, 0};
    Raster& r = pieces_[i];
    if (r.pixelSize != pixels || r.outline != outline || !r.fill) {
      r = {pixels, outline, FontFace::get(font, pixels, style).render(piece.text), nullptr};
      if (outline > 0) {
        style.outline = outline;
        r.outlined = FontFace::get(font, pixels, style).render(piece.text);
      }
    }
    float unitsPerPixel = size / static_cast<float>(pixels);
    float top = piece.baseline + static_cast<float>(FontFace::get(font, pixels, {style.bold, style.italic, 0}).ascent()) * unitsPerPixel;
    float o = static_cast<float>(outline) * unitsPerPixel;
    Color color = span && span->color ? span->color->withAlpha(span->color->a * look.color.a) : look.color;
    addPicture(out, r.fill, piece.x, top, unitsPerPixel, color);
    if (r.outlined) {
      std::vector<UiQuad> under;
      addPicture(under, r.outlined, piece.x - o, top + o, unitsPerPixel,
                 look.outlineColor.withAlpha(look.outlineColor.a * color.a));
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(outlinesAt++), under.begin(), under.end());
    }
  }
}

}  // namespace platform
