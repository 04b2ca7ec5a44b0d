/*
 * Converts alignment values to and from their content names, and splits a value into its
 * horizontal and vertical rules. The low byte holds the horizontal bit and the next byte the
 * vertical one, so each rule is found by masking and then a switch. Names are looked up by a
 * linear search in one table that serves both directions.
 */
#include "platform/ui/RichTextAlignment.h"

#include <array>
#include <utility>

namespace platform {

namespace {
using A = RichTextAlignment;
// Six vertical rules times six horizontal ones, plus CONVERTED, make the 37 entries. A new enum
// value needs an entry here and a new array size, or it has no name and can't be read back.
constexpr std::array<std::pair<A, std::string_view>, 37> NAMES{{
    {A::TOP_LEFT, "TopLeft"},
    {A::TOP, "Top"},
    {A::TOP_RIGHT, "TopRight"},
    {A::TOP_JUSTIFIED, "TopJustified"},
    {A::TOP_FLUSH, "TopFlush"},
    {A::TOP_GEO_ALIGNED, "TopGeoAligned"},
    {A::LEFT, "Left"},
    {A::CENTER, "Center"},
    {A::RIGHT, "Right"},
    {A::JUSTIFIED, "Justified"},
    {A::FLUSH, "Flush"},
    {A::CENTER_GEO_ALIGNED, "CenterGeoAligned"},
    {A::BOTTOM_LEFT, "BottomLeft"},
    {A::BOTTOM, "Bottom"},
    {A::BOTTOM_RIGHT, "BottomRight"},
    {A::BOTTOM_JUSTIFIED, "BottomJustified"},
    {A::BOTTOM_FLUSH, "BottomFlush"},
    {A::BOTTOM_GEO_ALIGNED, "BottomGeoAligned"},
    {A::BASELINE_LEFT, "BaselineLeft"},
    {A::BASELINE, "Baseline"},
    {A::BASELINE_RIGHT, "BaselineRight"},
    {A::BASELINE_JUSTIFIED, "BaselineJustified"},
    {A::BASELINE_FLUSH, "BaselineFlush"},
    {A::BASELINE_GEO_ALIGNED, "BaselineGeoAligned"},
    {A::MIDLINE_LEFT, "MidlineLeft"},
    {A::MIDLINE, "Midline"},
    {A::MIDLINE_RIGHT, "MidlineRight"},
    {A::MIDLINE_JUSTIFIED, "MidlineJustified"},
    {A::MIDLINE_FLUSH, "MidlineFlush"},
    {A::MIDLINE_GEO_ALIGNED, "MidlineGeoAligned"},
    {A::CAPLINE_LEFT, "CaplineLeft"},
    {A::CAPLINE, "Capline"},
    {A::CAPLINE_RIGHT, "CaplineRight"},
    {A::CAPLINE_JUSTIFIED, "CaplineJustified"},
    {A::CAPLINE_FLUSH, "CaplineFlush"},
    {A::CAPLINE_GEO_ALIGNED, "CaplineGeoAligned"},
    {A::CONVERTED, "Converted"},
}};

// CONVERTED has bits set in every position, so it is replaced by TOP_LEFT before any masking.
int bits(A a) { return a == A::CONVERTED ? static_cast<int>(A::TOP_LEFT) : static_cast<int>(a); }
}  // namespace

// The view points at a string literal, so it stays valid for the whole run. A value that isn't in
// the table gives an empty view.
std::string_view richTextAlignmentName(RichTextAlignment alignment) {
  for (auto& [value, name] : NAMES)
    if (value == alignment) return name;
  return {};
}

std::optional<RichTextAlignment> richTextAlignmentFromName(std::string_view name) {
  for (auto& [value, n] : NAMES)
    if (n == name) return value;
  return std::nullopt;
}

// For CENTER, 0x202 & 0xFF leaves 0x02, the centre case, while verticalOf masks the same value to
// 0x200, the middle.
HorizontalAlignment horizontalOf(RichTextAlignment alignment) {
  switch (bits(alignment) & 0xFF) {
    case 0x02:
    // The geometric centre bit lays out as ordinary centring.
    case 0x20: return HorizontalAlignment::CENTER;
    case 0x04: return HorizontalAlignment::RIGHT;
    case 0x08: return HorizontalAlignment::JUSTIFIED;
    case 0x10: return HorizontalAlignment::FLUSH;
    default: return HorizontalAlignment::LEFT;
  }
}

VerticalAlignment verticalOf(RichTextAlignment alignment) {
  switch (bits(alignment) & 0xFF00) {
    case 0x200: return VerticalAlignment::MIDDLE;
    case 0x400: return VerticalAlignment::BOTTOM;
    case 0x800: return VerticalAlignment::BASELINE;
    case 0x1000: return VerticalAlignment::MIDLINE;
    case 0x2000: return VerticalAlignment::CAPLINE;
    default: return VerticalAlignment::TOP;
  }
}

}  // namespace platform
