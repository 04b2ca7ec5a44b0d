/*
 * Holds a label's settings and turns its text into quads. The setters only store a value and mark
 * the layout dirty; the work waits until layout() is called, directly or through fontSizeUsed() or
 * addQuads(). layout() refreshes the spans, the size used and the glyph positions together in
 * mutable members, so those are read only after it has run. addQuads() then passes them to the
 * picture cache and adds the caret on top.
 */
#include "platform/ui/Text.h"

#include <stdexcept>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
constexpr float CARET_PIXELS = 2;

void checkSize(int size) {
  if (size <= 0) throw std::invalid_argument("Font size must be positive");
}
}  // namespace

void Text::setText(std::string text) {
  // Setting the same text again keeps both the layout and the pictures already rendered for it.
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}

const std::shared_ptr<Font>& Text::font() const { return font_ ? font_ : Font::defaultFont(); }

void Text::setFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  changed();
}

void Text::setFontSize(int size) {
  checkSize(size);
  fontSize_ = size;
  changed();
}

void Text::setAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  changed();
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  changed();
}

void Text::setVerticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ = mode;
  changed();
}

void Text::setLineSpacing(float spacing) {
  // The negated comparison also rejects NaN, which a plain `spacing <= 0` would let through.
  if (!(spacing > 0)) throw std::invalid_argument("Line spacing must be positive");
  lineSpacing_ = spacing;
  changed();
}

void Text::setResizeTextForBestFit(bool on) {
  bestFit_ = on;
  changed();
}

void Text::setResizeTextMinSize(int size) {
  checkSize(size);
  minSize_ = size;
  changed();
}

void Text::setResizeTextMaxSize(int size) {
  checkSize(size);
  maxSize_ = size;
  changed();
}

TextLayoutOptions Text::options(int size) const {
  static constexpr HorizontalAlignment COLUMNS[] = {HorizontalAlignment::LEFT, HorizontalAlignment::CENTER,
                                                    HorizontalAlignment::RIGHT};
  static constexpr VerticalAlignment ROWS[] = {VerticalAlignment::TOP, VerticalAlignment::MIDDLE,
                                               VerticalAlignment::BOTTOM};
  // The anchor is read as row * 3 + column, so the enumerators must run left to right, then top to
  // bottom: 5 gives column 2 (RIGHT) and row 1 (MIDDLE).
  auto a = static_cast<int>(alignment_);
  TextLayoutOptions o;
  o.box = rectTransform().rect();
  o.fontSize = static_cast<float>(size);
  o.wrap = horizontalOverflow_ == HorizontalWrapMode::WRAP;
  o.horizontal = COLUMNS[a % 3];
  o.vertical = ROWS[a / 3];
  o.lineSpacing = lineSpacing_;
  o.truncate = verticalOverflow_ == VerticalWrapMode::TRUNCATE;
  return o;
}

const TextLayout& Text::layout() const {
  // The rectangle can change without a setter here being called, so the box is compared as well as
  // the flag.
  Rect box = rectTransform().rect();
  if (!dirty_ && box == laidOutIn_) return layout_;
  spans_.assign(1, TextSpan{text_, std::nullopt, false, false, std::nullopt, -1});
  auto at = [&](int size) { return TextLayout::build(*font(), spans_, options(size)); };
  int size = fontSize_;
  if (bestFit_) {
    // The largest size that fits; the fit only gets worse as the size grows.
    int lo = std::min(minSize_, maxSize_), hi = std::max(minSize_, maxSize_);
    // Starting at the minimum keeps it as the answer when no probe fits. With 10 to 40 the first
    // probe is 25; if it fits, the search goes on in 26 to 40, otherwise in 10 to 24.
    size = lo;
    while (lo <= hi) {
      int mid = lo + (hi - lo) / 2;
      if (at(mid).fits) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  layout_ = at(size);
  sizeUsed_ = size;
  laidOutIn_ = box;
  dirty_ = false;
  // The cached pictures are matched by piece index and pixel size, not by text, so a new layout
  // must drop them.
  quads_.invalidate();
  return layout_;
}

int Text::fontSizeUsed() const {
  layout();
  return sizeUsed_;
}

void Text::addQuads(std::vector<UiQuad>& out, float pixelsPerUnit) const {
  const TextLayout& l = layout();
  Color color = drawColor();
  quads_.add(out, l, spans_, static_cast<float>(sizeUsed_), *font(), {color, 0, Color::black()}, pixelsPerUnit);
  // There can be no lines at all when truncation leaves out even the first one.
  if (!caret_ || l.lines.empty()) return;
  auto index = static_cast<size_t>(std::max(0, *caret_));
  float x = l.lines[0].left;
  size_t line = 0;
  if (index < l.glyphs.size()) {
    x = l.glyphs[index].rect.x;
    line = static_cast<size_t>(l.glyphs[index].line);
  } else if (!l.glyphs.empty()) {
    const auto& last = l.glyphs.back();
    line = static_cast<size_t>(last.line);
    x = last.rect.xMax();
    if (line + 1 < l.lines.size()) x = l.lines[++line].left;
  }
  const TextLayout::Line& at = l.lines[line];
  // Dividing by the scale keeps the caret two device pixels wide: one unit at 2 pixels per unit.
  // The floor avoids dividing by zero when the label is scaled to nothing.
  float w = CARET_PIXELS / std::max(pixelsPerUnit, 1e-3f);
  out.push_back({nullptr, {x - w / 2, at.bottom, w, at.top - at.bottom}, {0, 0, 1, 1}, color});
}

}  // namespace platform
