#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"

namespace platform {

// A stretch of text in one style.
struct TextSpan {
  std::string text;           // UTF-8; '\n' breaks the line
  std::optional<float> size;  // none: the layout's font size
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // none: the label's colour
  int link = -1;               // index of the link it belongs to
};

enum class HorizontalAlignment { LEFT, CENTER, RIGHT, JUSTIFIED, FLUSH };
// MIDDLE centres the lines' boxes; BASELINE, MIDLINE and CAPLINE put the first line's baseline,
// the text's middle or the first line's cap height on the box's centre line.
enum class VerticalAlignment { TOP, MIDDLE, BOTTOM, BASELINE, MIDLINE, CAPLINE };

struct TextLayoutOptions {
  Rect box;  // local units, y up; one unit is one font pixel
  float fontSize = 14;
  bool wrap = true;
  HorizontalAlignment horizontal = HorizontalAlignment::LEFT;
  VerticalAlignment vertical = VerticalAlignment::TOP;
  float lineSpacing = 1;
  // Lines that would end below the box are left out.
  bool truncate = false;
};

// Where every character of some styled text goes in a box: lines broken at spaces (a word longer
// than the box is broken between characters), aligned, with a rectangle per character.
struct TextLayout {
  // A run of characters of one span on one line, drawn as one picture.
  struct Piece {
    std::string text;
    int span = 0;
    float x = 0;  // left end
    float baseline = 0;
  };
  // One code point of the source, in source order, with the box of its line around its advance.
  struct Glyph {
    Rect rect;
    int span = 0;
    int line = 0;
    size_t byte = 0;  // offset into the spans' texts joined
  };
  struct Line {
    float top = 0, baseline = 0, bottom = 0;
    float left = 0, width = 0;  // of the text on it, trailing spaces left out
  };

  static TextLayout build(const Font& font, const std::vector<TextSpan>& spans, const TextLayoutOptions& options);

  std::vector<Piece> pieces;
  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  Vec2 size;  // widest line by the lines' total height
  // No word was broken, no line runs past the box's width (without wrapping) and the lines' total
  // height fits the box.
  bool fits = true;
};

// Pixel size that a span of `size` units is measured at.
int measureSize(float size);

}  // namespace platform
