/*
 * Keeps marked-up text and its style, and derives from them, only when asked, first the parsed
 * spans, then the layout, then the quads. Two flags drive this: new text makes both the markup and
 * the layout stale, while a change of font, size, alignment or wrapping makes only the layout
 * stale. The caches are mutable so that const readers can refresh them.
 */
#include "platform/ui/RichTextBlock.h"

#include <stdexcept>

namespace platform {

void RichTextBlock::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  markupDirty_ = true;
  changed();
}

const std::shared_ptr<Font>& RichTextBlock::font() const { return font_ ? font_ : Font::defaultFont(); }

void RichTextBlock::setFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  changed();
}

void RichTextBlock::setFontSize(float size) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(size > 0)) throw std::invalid_argument("Font size must be positive");
  fontSize_ = size;
  changed();
}

void RichTextBlock::setAlignment(RichTextAlignment alignment) {
  alignment_ = alignment;
  changed();
}

void RichTextBlock::setWordWrapping(bool on) {
  wordWrapping_ = on;
  changed();
}

const RichTextMarkup& RichTextBlock::markup() const {
  if (markupDirty_) {
    markup_ = RichTextMarkup::parse(text_);
    markupDirty_ = false;
  }
  return markup_;
}

TextLayoutOptions RichTextBlock::options() const {
  TextLayoutOptions o;
  o.box = layoutBox();
  o.fontSize = fontSize_;
  o.wrap = wordWrapping_;
  o.horizontal = horizontalOf(alignment_);
  o.vertical = verticalOf(alignment_);
  return o;
}

const TextLayout& RichTextBlock::layout() const {
  Rect box = layoutBox();
  // The box comes from the derived class and can change without any setter here being called, so
  // it is compared on each read.
  if (dirty_ || box != laidOutIn_) {
    layout_ = TextLayout::build(*font(), markup().spans, options());
    laidOutIn_ = box;
    dirty_ = false;
    // The quads were built from the previous layout and have to go with it.
    quads_.invalidate();
  }
  return layout_;
}

std::optional<std::string> RichTextBlock::linkAt(Vec2 screen, const Camera* camera) const {
  auto p = screenToLayout(screen, camera);
  if (!p) return std::nullopt;
  // This call also brings markup_ up to date, so layout() below doesn't parse again and the
  // reference holds through the loop.
  const auto& spans = markup().spans;
  for (const auto& g : layout().glyphs) {
    int link = spans[static_cast<size_t>(g.span)].link;
    const Rect& r = g.rect;
    // The right and upper edges are excluded, so where two characters touch the point belongs to
    // just one of them.
    if (link >= 0 && p->x >= r.x && p->x < r.xMax() && p->y >= r.y && p->y < r.yMax())
      return markup_.links[static_cast<size_t>(link)];
  }
  return std::nullopt;
}

void RichTextBlock::addTextQuads(std::vector<UiQuad>& out, Color color, float pixelsPerUnit) const {
  // Run first because it refreshes the layout and, when the text has changed, markup_, which the
  // next line reads directly.
  const TextLayout& l = layout();
  quads_.add(out, l, markup_.spans, fontSize_, *font(), {color, outlineWidth_, outlineColor_}, pixelsPerUnit);
}

}  // namespace platform
