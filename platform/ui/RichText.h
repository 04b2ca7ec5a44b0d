#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichTextBlock.h"

namespace platform {

// A rich-text label on a canvas, laid out in its rectangle (one font pixel per canvas unit).
class RichText : public Graphic, public RichTextBlock {
 public:
  void addQuads(std::vector<UiQuad>& out, float pixelsPerUnit) const override;

 protected:
  Rect layoutBox() const override;
  // On a screen overlay the camera plays no part; on other canvases none means the canvas's own.
  std::optional<Vec2> screenToLayout(Vec2 screen, const Camera* camera) const override;
};

}  // namespace platform
