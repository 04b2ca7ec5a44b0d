#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/TextLayout.h"

namespace platform {

// Where a rich-text label puts its lines: a horizontal rule (left, centre, right, justified,
// flush, geometric centre) combined with a vertical one (top, middle, bottom, baseline, midline,
// capline), as bits of the value; CONVERTED is kept for content that names it and lays out as
// top left.
enum class RichTextAlignment {
  TOP_LEFT = 0x101,
  TOP = 0x102,
  TOP_RIGHT = 0x104,
  TOP_JUSTIFIED = 0x108,
  TOP_FLUSH = 0x110,
  TOP_GEO_ALIGNED = 0x120,
  LEFT = 0x201,
  CENTER = 0x202,
  RIGHT = 0x204,
  JUSTIFIED = 0x208,
  FLUSH = 0x210,
  CENTER_GEO_ALIGNED = 0x220,
  BOTTOM_LEFT = 0x401,
  BOTTOM = 0x402,
  BOTTOM_RIGHT = 0x404,
  BOTTOM_JUSTIFIED = 0x408,
  BOTTOM_FLUSH = 0x410,
  BOTTOM_GEO_ALIGNED = 0x420,
  BASELINE_LEFT = 0x801,
  BASELINE = 0x802,
  BASELINE_RIGHT = 0x804,
  BASELINE_JUSTIFIED = 0x808,
  BASELINE_FLUSH = 0x810,
  BASELINE_GEO_ALIGNED = 0x820,
  MIDLINE_LEFT = 0x1001,
  MIDLINE = 0x1002,
  MIDLINE_RIGHT = 0x1004,
  MIDLINE_JUSTIFIED = 0x1008,
  MIDLINE_FLUSH = 0x1010,
  MIDLINE_GEO_ALIGNED = 0x1020,
  CAPLINE_LEFT = 0x2001,
  CAPLINE = 0x2002,
  CAPLINE_RIGHT = 0x2004,
  CAPLINE_JUSTIFIED = 0x2008,
  CAPLINE_FLUSH = 0x2010,
  CAPLINE_GEO_ALIGNED = 0x2020,
  CONVERTED = 0xFFFF,
};

// The name content uses: "TopLeft", "Center", "CaplineGeoAligned", "Converted"...
std::string_view richTextAlignmentName(RichTextAlignment alignment);
// By name, letter case included; none for any other text.
std::optional<RichTextAlignment> richTextAlignmentFromName(std::string_view name);

HorizontalAlignment horizontalOf(RichTextAlignment alignment);
VerticalAlignment verticalOf(RichTextAlignment alignment);

}  // namespace platform
