#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiQuad.h"

namespace platform {

struct TextLook {
  Color color;             // of spans without a colour of their own; its alpha applies to all
  float outlineWidth = 0;  // 0 to 1: none to an eighth of the font size
  Color outlineColor = Color::black();
};

// The pictures of a layout's pieces, drawn at the device's resolution and kept until the layout
// or the resolution changes.
class TextQuads {
 public:
  void invalidate() { pieces_.clear(); }
  // `fontSize` is the size of spans without a size of their own.
  void add(std::vector<UiQuad>& out, const TextLayout& layout, const std::vector<TextSpan>& spans, float fontSize,
           const Font& font, const TextLook& look, float pixelsPerUnit);

 private:
  struct Raster {
    int pixelSize = 0;
    int outline = 0;
    int ascent = 0;
    std::shared_ptr<Texture> fill, outlined;
  };
  std::vector<Raster> pieces_;
};

}  // namespace platform
